#include "photoloader.h"

#include "filebytes.h"
#include "hugepageimage.h"
#include "incompletephoto.h"
#include "pagesahead.h"
#include "photoorientation.h"
#include "workbeside.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>

namespace {
struct PhotoLoader
{
    Q_DECLARE_TR_FUNCTIONS(PhotoLoader)
};
} // namespace

LoadedPhoto loadPhoto(const QString &p_FileName, qint64 p_MaxPixels)
{
    FileBytes file = readFileBytes(p_FileName, MaxPhotoFileBytes);
    switch (file.fault) {
    case FileBytes::None:
        return decodePhoto(file.bytes, p_MaxPixels);
    case FileBytes::Missing:
        return {{}, {}, PhotoLoader::tr("The file does not exist.")};
    case FileBytes::Folder:
        return {{}, {}, PhotoLoader::tr("It is a folder, not an image file.")};
    case FileBytes::NotRegular:
        return {
            {}, {}, PhotoLoader::tr("It is not a regular file but a device, a pipe or a socket.")};
    case FileBytes::TooLarge:
        return {
            {},
            {},
            PhotoLoader::tr("The file is larger than %1 GB, more than any photo Quillbay opens.")
                .arg(MaxPhotoFileBytes >> 30)};
    case FileBytes::Unreadable:
        break;
    }
    return {{}, {}, PhotoLoader::tr("The file cannot be read.")};
}

LoadedPhoto decodePhoto(const QByteArray &p_Bytes, qint64 p_MaxPixels)
{
    if (p_Bytes.isEmpty())
        return {{}, {}, PhotoLoader::tr("The file is empty.")};

    QBuffer buffer;
    buffer.setData(p_Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 by default refuses to decode more than 128 MB, which a 34 megapixel
    // photo exceeds; Qt 5 has no such limit. MaxPhotoPixels is the limit here.
    QImageReader::setAllocationLimit(0);
#endif
    if (!reader.canRead())
        return {{}, {}, PhotoLoader::tr("It is not an image in a format that Quillbay can read.")};
    // An icon is no photo, and its size cannot be trusted: the toolkit
    // reports an icon's own directory (256 x 256 at most), whatever the PNG
    // inside declares, so the checks below would pass a PNG of gigapixels.
    // Bounding it would take a parser of the icon format of our own.
    const QByteArray fileFormat = reader.format();
    if (fileFormat == "ico" || fileFormat == "cur")
        return {{},
                {},
                PhotoLoader::tr("It is an icon file, not a photo; Quillbay does not open icons.")};

    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > p_MaxPixels) {
        return {{},
                {},
                PhotoLoader::tr("Its %1 × %2 pixels are more than Quillbay can hold in memory "
                                "(at most %3 megapixels).")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(double(p_MaxPixels) / 1e6, 0, 'g', 3)};
    }

    const qint64 decodedBytes = qint64(size.width()) * size.height() * 4;
    if (size.isValid() && qint64(size.width()) * size.height() > FreePhotoPixels &&
        decodedBytes > MaxPhotoExpansion * p_Bytes.size()) {
        return {
            {},
            {},
            PhotoLoader::tr("Its %1 × %2 pixels would take %3 MB of memory, from a file of %4 KB; "
                            "a camera photo of that size comes in a much larger file. It was not "
                            "decoded.")
                .arg(size.width())
                .arg(size.height())
                .arg(decodedBytes >> 20)
                .arg(p_Bytes.size() >> 10)};
    }

    // The walk to a large file's end takes milliseconds: on another core it
    // goes beside the decoding, and a cut file is refused once that is done.
    const QString endsEarly =
        PhotoLoader::tr("The image data is incomplete: the file ends too early.");
    constexpr qint64 WorthAThread = qint64(1) << 20;
    bool cut = false;
    const auto checkEnd = [&cut, &fileFormat, &p_Bytes] {
        cut = photoEndsEarly(fileFormat, p_Bytes);
    };
    WorkBeside endCheck(p_Bytes.size(), WorthAThread, checkEnd);
    if (!endCheck.started()) {
        checkEnd();
        if (cut)
            return {{}, {}, endsEarly};
    }

    // The decoder writes into the buffer it is given when its size and format
    // are what it would choose, so the photo's pixels land on huge pages.
    // Taken as a number: a JPEG header that cannot be read leaves the
    // decoder's format unset, and only a real format names a buffer.
    const int format = reader.imageFormat();
    const bool known = format > QImage::Format_Invalid && format < QImage::NImageFormats;
    QImage image = hugePageImage(size, known ? QImage::Format(format) : QImage::Format_Invalid);
    bool read = false;
    {
        const PagesFaultedAhead ahead(image);
        read = reader.read(&image);
    }
    endCheck.wait();
    if (cut)
        return {{}, {}, endsEarly};
    if (!read)
        return {{},
                {},
                PhotoLoader::tr("The image data is damaged or incomplete (%1).")
                    .arg(reader.errorString())};
    return {orientedPhoto(std::move(image), reader.transformation()), p_Bytes, {}};
}
