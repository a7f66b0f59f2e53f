#include "pagesahead.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

PagesFaultedAhead::PagesFaultedAhead(QImage &p_Image)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    // A few megabytes fault in faster than a thread starts.
    constexpr qsizetype WorthAThread = qsizetype(16) << 20;
    // bits() of a fresh, unshared image is its own buffer; no copy is made.
    const auto start = reinterpret_cast<quintptr>(p_Image.bits());
    const auto page = quintptr(sysconf(_SC_PAGESIZE));
    const quintptr first = start & ~(page - 1);
    const size_t length = size_t(start + quintptr(p_Image.sizeInBytes()) - first);
    // Older kernels refuse the request with EINVAL; the decoder then faults
    // the pages in itself, as it always did.
    m_Work = WorkBeside(p_Image.sizeInBytes(), WorthAThread, [first, length] {
        madvise(reinterpret_cast<void *>(first), length, MADV_POPULATE_WRITE);
    });
#else
    Q_UNUSED(p_Image);
#endif
}

PagesFaultedAhead::~PagesFaultedAhead() = default;
