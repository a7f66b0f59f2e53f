#include "photoloader.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>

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
} // namespace

LoadedPhoto loadPhoto(const QString &p_FileName)
{
    const QFileInfo info(p_FileName);
    if (info.isDir())
        return {{}, tr("It is a folder, not an image file.")};
    if (!info.exists())
        return {{}, tr("The file does not exist.")};
    if (info.size() == 0)
        return {{}, tr("The file is empty.")};

    QImageReader reader(p_FileName);
    reader.setAutoTransform(true);
    if (!reader.canRead()) {
        if (reader.error() == QImageReader::DeviceError)
            return {{}, tr("The file cannot be read.")};
        return {{}, tr("It is not an image in a format that Quillbay can read.")};
    }

    const QSize size = reader.size();
    if (size.isValid() && qint64(size.width()) * size.height() > MaxPhotoPixels) {
        return {{},
                tr("Its %1 × %2 pixels are more than Quillbay can hold in memory "
                   "(at most %3 megapixels).")
                    .arg(size.width())
                    .arg(size.height())
                    .arg(MaxPhotoPixels / 1'000'000)};
    }

    TruncationWatch watch;
    QImage image = reader.read();
    if (image.isNull())
        return {{}, tr("The image data is damaged or incomplete (%1).").arg(reader.errorString())};
    if (watch.truncated())
        return {{}, tr("The image data is incomplete: the file ends too early.")};
    return {std::move(image), {}};
}
