// Feeds arbitrary bytes to the project's own byte-level photo code, which
// the photo fuzz program reaches only behind a whole decode: the checks that
// tell a JPEG, GIF or BMP that ends before its pixel data, and the turning
// of a decoded photo upright. No input may read out of bounds, and turning
// must give exactly what the toolkit's own transformation gives.

#include "fuzzinput.h"
#include "incompletephoto.h"
#include "photoorientation.h"

#include <QByteArray>
#include <QImage>
#include <QTransform>

#include <iterator>

namespace {
// Formats of every pixel size the turning handles itself, and a bitmap that
// it leaves to the toolkit.
const QImage::Format Formats[] = {
    QImage::Format_Mono,       QImage::Format_Indexed8,    QImage::Format_Grayscale8,
    QImage::Format_RGB16,      QImage::Format_RGB888,      QImage::Format_ARGB32,
    QImage::Format_RGBX64,     QImage::Format_Grayscale16,
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    QImage::Format_RGBA32FPx4,
#endif
};

// What QImageReader does for a photo's stored orientation, by the toolkit's
// own means: the mirroring first, then the quarter turn.
QImage expectedUpright(const QImage &p_Image, QImageIOHandler::Transformations p_Orientation)
{
    QImage image = p_Image.mirrored(p_Orientation & QImageIOHandler::TransformationMirror,
                                    p_Orientation & QImageIOHandler::TransformationFlip);
    if (p_Orientation & QImageIOHandler::TransformationRotate90)
        image = image.transformed(QTransform().rotate(90));
    return image;
}

// The first three bytes choose the format, the orientation and the size; the
// rest fill the pixels, and the colour table of an indexed image.
void checkTurning(const QByteArray &p_Data)
{
    if (p_Data.size() < 3)
        return;
    const auto *bytes = reinterpret_cast<const uchar *>(p_Data.constData());
    const QImage::Format format = Formats[bytes[0] % std::size(Formats)];
    const auto orientation = QImageIOHandler::Transformations(bytes[1] & 7);
    const QSize size(1 + (bytes[2] & 15), 1 + (bytes[2] >> 4));
    QImage image(size, format);
    fuzzCheck(!image.isNull(), "cannot make the image to turn");
    if (format == QImage::Format_Mono || format == QImage::Format_Indexed8) {
        QVector<QRgb> colours;
        for (int i = 0; i < (format == QImage::Format_Mono ? 2 : 256); ++i)
            colours.append(qRgb(i, 255 - i, i / 2));
        image.setColorTable(colours);
    }
    const QByteArray pixels = p_Data.mid(3);
    const qsizetype rowBytes = (qsizetype(size.width()) * image.depth() + 7) / 8;
    for (int y = 0; y < size.height(); ++y) {
        uchar *row = image.scanLine(y);
        for (qsizetype x = 0; x < rowBytes; ++x)
            row[x] = pixels.isEmpty() ? uchar(x + y)
                                      : uchar(pixels[int((y * rowBytes + x) % pixels.size())]);
    }
    // Floating-point pixels from arbitrary bytes may be NaN, which never equals itself.
    if (format != QImage::Format_Mono && image.depth() == 128) {
        for (int y = 0; y < size.height(); ++y) {
            auto *row = reinterpret_cast<float *>(image.scanLine(y));
            for (int x = 0; x < size.width() * 4; ++x)
                if (!(row[x] == row[x]))
                    row[x] = 0.5f;
        }
    }

    const QImage expected = expectedUpright(image, orientation);
    const QImage turned = orientedPhoto(QImage(image), orientation);
    fuzzCheck(turned.size() == expected.size(), "the photo turned to the wrong size");
    fuzzCheck(turned.convertToFormat(QImage::Format_RGBA64) ==
                  expected.convertToFormat(QImage::Format_RGBA64),
              "the photo turned differently from the toolkit");
}
} // namespace

// Images alone need no application object.
extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    silenceQtMessages();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), int(p_Size));
    for (const char *format : {"jpeg", "gif", "bmp"})
        (void)photoEndsEarly(format, data);
    checkTurning(data);
    return 0;
}
