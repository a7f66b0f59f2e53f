#include "pagesahead.h"

#include "pagerequests.h"

PagesFaultedAhead::PagesFaultedAhead(QImage &p_Image)
{
    // A few megabytes fault in faster than a thread starts.
    constexpr qsizetype WorthAThread = qsizetype(16) << 20;
    if (!canFaultIn())
        return;
    // bits() of a fresh, unshared image is its own buffer; no copy is made.
    uchar *pixels = p_Image.bits();
    const auto length = size_t(p_Image.sizeInBytes());
    m_Work = WorkBeside(p_Image.sizeInBytes(), WorthAThread,
                        [pixels, length] { faultInForWriting(pixels, length); });
}

PagesFaultedAhead::~PagesFaultedAhead() = default;
