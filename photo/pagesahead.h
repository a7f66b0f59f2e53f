#pragma once

#include "workbeside.h"

#include <QImage>

// Faults a fresh image's pages in on another core while this thread fills
// them, so that the kernel's zeroing of a large buffer overlaps the decoding
// instead of interrupting it. The pixels are never written from there: the
// kernel populates the pages as a write would, without touching their bytes.
// Does nothing on one core, where the zeroing could only compete with the
// decoder, or where the kernel has no such request. The image's buffer must
// stay mapped until this is destroyed, which waits for the other thread.
class PagesFaultedAhead
{
public:
    explicit PagesFaultedAhead(QImage &p_Image);
    ~PagesFaultedAhead();
    PagesFaultedAhead(const PagesFaultedAhead &) = delete;
    PagesFaultedAhead &operator=(const PagesFaultedAhead &) = delete;

private:
    WorkBeside m_Work;
};
