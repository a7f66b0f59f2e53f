#include "photoorientation.h"

#include "hugepageimage.h"

#include <algorithm>

namespace {
template <int Bytes> struct Pixel
{
    uchar bytes[Bytes];
};

// Calls p_Action with a Pixel of the image's pixel size; false for pixels
// smaller than a byte (bitmaps), which this code leaves to the toolkit.
template <typename Action> bool withPixelOf(const QImage &p_Image, Action p_Action)
{
    switch (p_Image.depth()) {
    case 8:
        p_Action(Pixel<1>{});
        return true;
    case 16:
        p_Action(Pixel<2>{});
        return true;
    case 24:
        p_Action(Pixel<3>{});
        return true;
    case 32:
        p_Action(Pixel<4>{});
        return true;
    case 64:
        p_Action(Pixel<8>{});
        return true;
    case 128:
        p_Action(Pixel<16>{});
        return true;
    default:
        return false;
    }
}

// In place: the toolkit's own mirroring copies an image whose buffer it did
// not allocate, and the photo's buffer is the one on huge pages.
template <typename P> void mirror(QImage *p_Image, bool p_Horizontally, bool p_Vertically)
{
    const int width = p_Image->width();
    const int height = p_Image->height();
    const qsizetype stride = p_Image->bytesPerLine();
    uchar *bits = p_Image->bits();
    if (p_Vertically) {
        for (int y = 0; y < height / 2; ++y)
            std::swap_ranges(bits + y * stride, bits + (y + 1) * stride,
                             bits + (height - 1 - y) * stride);
    }
    if (p_Horizontally) {
        for (int y = 0; y < height; ++y) {
            auto *row = reinterpret_cast<P *>(bits + y * stride);
            std::reverse(row, row + width);
        }
    }
}

// A quarter turn clockwise of p_Source into p_Target, in square tiles so that
// both the rows read and the columns written stay in the cache.
template <typename P> void turnClockwise(const QImage &p_Source, QImage *p_Target)
{
    constexpr int Tile = 64;
    const int width = p_Source.width();
    const int height = p_Source.height();
    const qsizetype sourceStride = p_Source.bytesPerLine();
    const qsizetype targetStride = p_Target->bytesPerLine();
    const uchar *source = p_Source.constBits();
    uchar *target = p_Target->bits();
    for (int rowStart = 0; rowStart < height; rowStart += Tile) {
        const int rowEnd = qMin(rowStart + Tile, height);
        for (int columnStart = 0; columnStart < width; columnStart += Tile) {
            const int columnEnd = qMin(columnStart + Tile, width);
            for (int y = rowStart; y < rowEnd; ++y) {
                // Source row y becomes target column height - 1 - y.
                const auto *from = reinterpret_cast<const P *>(source + y * sourceStride);
                uchar *column = target + qsizetype(height - 1 - y) * qsizetype(sizeof(P));
                for (int x = columnStart; x < columnEnd; ++x)
                    *reinterpret_cast<P *>(column + x * targetStride) = from[x];
            }
        }
    }
}
} // namespace

QImage orientedPhoto(QImage &&p_Image, QImageIOHandler::Transformations p_Orientation)
{
    QImage image = std::move(p_Image);
    if (image.isNull() || p_Orientation == QImageIOHandler::TransformationNone)
        return image;
    // The order QImageReader applies: the mirroring first, then the quarter turn.
    const bool horizontally = p_Orientation & QImageIOHandler::TransformationMirror;
    const bool vertically = p_Orientation & QImageIOHandler::TransformationFlip;
    const bool turn = p_Orientation & QImageIOHandler::TransformationRotate90;
    QImage turned;
    if (turn) {
        turned = hugePageImage(image.size().transposed(), image.format());
        if (turned.isNull())
            return turned;
        turned.setColorTable(image.colorTable());
        turned.setDotsPerMeterX(image.dotsPerMeterY());
        turned.setDotsPerMeterY(image.dotsPerMeterX());
    }
    const bool done = withPixelOf(image, [&](auto p_Pixel) {
        using P = decltype(p_Pixel);
        mirror<P>(&image, horizontally, vertically);
        if (turn)
            turnClockwise<P>(image, &turned);
    });
    if (!done) {
        // A bitmap: small enough for the toolkit's own copies.
        image = std::move(image).mirrored(horizontally, vertically);
        return turn ? image.transformed(QTransform().rotate(90)) : image;
    }
    return turn ? turned : image;
}
