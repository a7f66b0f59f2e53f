#pragma once

#include <QByteArray>

class QImage;

// An opaque image as an 8-bit RGB PNG, its resolution recorded, with the image
// data compressed on p_Pieces threads at once: the rows are cut into that many
// runs, each filtered against its true previous row and deflated on its own,
// primed with the 32 KB before it, so that the file is hardly larger than one
// compressed in a single run. The compression is zlib's; only the PNG framing
// is written here. p_Pieces is clamped to the number of rows; one piece takes
// the same path on the calling thread alone. Alpha is not written. Returns an
// empty array for a null image.
QByteArray encodeParallelPng(const QImage &p_Image, int p_Pieces);
