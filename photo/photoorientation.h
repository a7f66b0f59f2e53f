#pragma once

#include <QImage>
#include <QImageIOHandler>

// The photo turned the way its file says it was taken (EXIF orientation), as
// QImageReader's automatic transformation does. Mirroring happens in place;
// a quarter turn needs a second buffer, which comes from hugePageImage.
QImage orientedPhoto(QImage &&p_Image, QImageIOHandler::Transformations p_Orientation);
