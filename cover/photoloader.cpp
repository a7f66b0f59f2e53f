#include "photoloader.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>
#include <QtEndian>

namespace {
QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PhotoLoader", p_Text);
}

// libjpeg decodes a truncated file to the end, fills the rest with grey and
// only says so in a warning; that warning is the one sign of lost data.
class TruncationWatch
{
public:
    TruncationWatch() { s_Previous = qInstallMessageHandler(&TruncationWatch::handle); }
    ~TruncationWatch()
    {
        qInstallMessageHandler(s_Previous);
        s_Truncated = false;
    }
    bool truncated() const { return s_Truncated; }

private:
    static void handle(QtMsgType p_Type, const QMessageLogContext &p_Context,
                       const QString &p_Message)
    {
        if (p_Message.contains(QLatin1String("premature end"), Qt::CaseInsensitive))
            s_Truncated = true;
        else if (s_Previous)
            s_Previous(p_Type, p_Context, p_Message);
    }

    static inline QtMessageHandler s_Previous = nullptr;
    static inline bool s_Truncated = false;
};

// Qt's BMP reader stops quietly where the file ends and leaves the rows it
// did not get as whatever the memory held. Uncompressed rows have a size known
// from the header, so a file too short for them is caught before decoding.
bool bmpEndsEarly(const QByteArray &p_File)
{
    if (p_File.size() < 34)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(p_File.constData());
    const qint64 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint64 width = qFromLittleEndian<qint32>(bytes + 18);
    // Negative for rows stored top down.
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    // Only uncompressed rows under the usual header have a size known in advance.
    // The bounds, far beyond any BMP that the reader takes, keep the sum from overflowing.
    if (headerSize < 40 || (compression != Uncompressed && compression != BitFields) ||
        width <= 0 || width > (1 << 24) || height > (1 << 24) || bitsPerPixel > 64)
        return false;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return pixelsAt + rowBytes * height > p_File.size();
}
} // namespace

LoadedPhoto loadPhoto(const QString &p_FileName)
{
    const QFileInfo info(p_FileName);
    if (info.isDir())
        return {{}, {}, tr("It is a folder, not an image file.")};
    if (!info.exists())
        return {{}, {}, tr("The file does not exist.")};
    if (info.size() == 0)
        return {{}, {}, tr("The file is empty.")};
    if (info.size() > MaxPhotoFileBytes)
        return {{},
                {},
                tr("The file is larger than %1 GB, more than any photo Quillbay opens.")
                    .arg(MaxPhotoFileBytes >> 30)};

    QFile file(p_FileName);
    if (!file.open(QIODevice::ReadOnly))
        return {{}, {}, tr("The file cannot be read.")};
    const QByteArray bytes = file.readAll();
    if (bytes.size() != info.size())
        return {{}, {}, tr("The file cannot be read.")};
    return decodePhoto(bytes);
}

LoadedPhoto decodePhoto(const QByteArray &p_Bytes)
{
    if (p_Bytes.isEmpty())
        return {{}, {}, tr("The file is empty.")};

    QBuffer buffer;
    buffer.setData(p_Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    reader.setAutoTransform(true);
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
    // Qt 6 by default refuses to decode more than 128 MB, which a 34 megapixel
    // photo exceeds; Qt 5 has no such limit. MaxPhotoPixels is the limit here.
    QImageReader::setAllocationLimit(0);
#endif
    if (!reader.canRead())
        return {{}, {}, tr("It is not an image in a format that Quillbay can read.")};

    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPhotoPixels) {
        return {{},
                {},
                tr("Its %1 × %2 pixels are more than Quillbay can hold in memory "
                   "(at most %3 megapixels).")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(MaxPhotoPixels / 1'000'000)};
    }

    if (reader.format() == "bmp" && bmpEndsEarly(p_Bytes))
        return {{}, {}, tr("The image data is incomplete: the file ends too early.")};

    TruncationWatch watch;
    QImage image = reader.read();
    if (image.isNull())
        return {
            {}, {}, tr("The image data is damaged or incomplete (%1).").arg(reader.errorString())};
    if (watch.truncated())
        return {{}, {}, tr("The image data is incomplete: the file ends too early.")};
    return {std::move(image), p_Bytes, {}};
}
