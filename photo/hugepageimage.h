#pragma once

#include <QImage>

// A blank image for the program's large pixel buffers (the photo, its upright
// copy, the exported cover). On Linux a buffer of at least one huge page is
// mapped fresh, aligned to 2 MB and marked for transparent huge pages before
// anything writes to it: the first writes then fault in a few dozen pages
// instead of tens of thousands, and every later draw misses the TLB less. The
// mapping lives as long as the image's pixels and is unmapped with them.
// Elsewhere, for smaller buffers or when the kernel refuses the mark, it is a
// plain QImage. Either way its pixels start at zero.
QImage hugePageImage(QSize p_Size, QImage::Format p_Format);
