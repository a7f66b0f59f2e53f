#include "hugepageimage.h"

#include "pagerequests.h"

#include <limits>

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

#ifdef Q_OS_LINUX
namespace {
struct Mapping
{
    void *start;
    size_t length;
};

void unmap(void *p_Mapping)
{
    const auto *mapping = static_cast<Mapping *>(p_Mapping);
    munmap(mapping->start, mapping->length);
    delete mapping;
}

// p_Length bytes (a whole number of huge pages) starting on a huge-page
// boundary, marked before their first touch; null when either step fails.
uchar *mapHugePages(size_t p_Length)
{
    // One huge page more than needed, so that an aligned start lies inside;
    // the ends around it go back at once.
    void *mapped = mmap(nullptr, p_Length + HugePageSize, PROT_READ | PROT_WRITE,
                        MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (mapped == MAP_FAILED)
        return nullptr;
    const auto address = reinterpret_cast<quintptr>(mapped);
    const quintptr aligned = wholeHugePages(address);
    auto *start = reinterpret_cast<uchar *>(aligned);
    if (aligned > address)
        munmap(mapped, aligned - address);
    if (aligned - address < HugePageSize)
        munmap(start + p_Length, HugePageSize - (aligned - address));
    if (!markHugePages(start, p_Length)) {
        munmap(start, p_Length);
        return nullptr;
    }
    return start;
}
} // namespace
#endif

QImage hugePageImage(QSize p_Size, QImage::Format p_Format)
{
#ifdef Q_OS_LINUX
    if (!p_Size.isEmpty() && p_Format != QImage::Format_Invalid) {
        // Rows padded to 32 bits, as QImage pads its own.
        const qint64 depth = QImage::toPixelFormat(p_Format).bitsPerPixel();
        const qint64 bytesPerLine = (p_Size.width() * depth + 31) / 32 * 4;
        const qint64 bytes = bytesPerLine * p_Size.height();
        if (bytes >= qint64(HugePageSize) && bytesPerLine <= std::numeric_limits<int>::max() &&
            bytes <= std::numeric_limits<qsizetype>::max()) {
            const size_t length = wholeHugePages(quintptr(bytes));
            if (uchar *pixels = mapHugePages(length)) {
                auto *mapping = new Mapping{pixels, length};
                QImage image(pixels, p_Size.width(), p_Size.height(), int(bytesPerLine), p_Format,
                             &unmap, mapping);
                if (!image.isNull())
                    return image;
                // Refused by QImage itself (beyond its size limit): it took no ownership.
                unmap(mapping);
            }
        }
    }
#endif
    // Zeroed like fresh pages, so that a decoder that leaves some pixels
    // unwritten gives the same image on either path.
    QImage image(p_Size, p_Format);
    image.fill(0);
    return image;
}
