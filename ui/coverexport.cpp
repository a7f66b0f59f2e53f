#include "coverexport.h"

#include "colourglyphs.h"
#include "coverpaper.h"
#include "hugepageimage.h"
#include "parallelpng.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGraphicsScene>
#include <QGuiApplication>
#include <QImage>
#include <QImageWriter>
#include <QPainter>
#include <QPdfWriter>
#include <QSaveFile>
#include <QScreen>
#include <QThread>

namespace {
QString tr(const char *p_Text)
{
    return QCoreApplication::translate("CoverExport", p_Text);
}

// One pixel per unit of the page, which is 300 units an inch; recorded in the
// file, so that a layout program places the image at the page's size.
constexpr int ImageDotsPerMeter = 11811;

// Opens a temporary file beside the target; the target is replaced on commit.
QString openTarget(QSaveFile &p_File)
{
    if (QFileInfo(p_File.fileName()).isDir())
        return tr("A folder of that name is in the way.");
    if (!QFileInfo(p_File.fileName()).absoluteDir().exists())
        return tr("The folder does not exist.");
    if (!p_File.open(QIODevice::WriteOnly))
        return p_File.errorString();
    return QString();
}

// A PDF printer takes the screen's resolution; a session with no screen at
// all gets the usual 96 dots per inch.
int pdfResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    return screen ? qRound(screen->logicalDotsPerInchY()) : 96;
}

QString commitTarget(QSaveFile &p_File)
{
    if (!p_File.commit())
        return p_File.errorString();
    return QString();
}
} // namespace

void renderCover(QGraphicsScene *p_Scene, QPaintDevice *p_Device)
{
    const ColourGlyphsAsImages colourGlyphs(p_Scene, p_Device);
    QPainter painter(p_Device);
    p_Scene->render(&painter);
    painter.end();
}

QString exportCoverPdf(QGraphicsScene *p_Scene, const QString &p_FileName)
{
    QSaveFile file(p_FileName);
    QString error = openTarget(file);
    if (!error.isEmpty())
        return error;
    {
        // The same page a PDF printer makes: screen resolution, its default margins.
        QPdfWriter pdf(&file);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(pdfResolution());
        pdf.setPageLayout(coverPaperLayout());
        renderCover(p_Scene, &pdf);
    }
    return commitTarget(file);
}

QString exportCoverImage(QGraphicsScene *p_Scene, const QString &p_FileName)
{
    const QByteArray format = QFileInfo(p_FileName).suffix().toLower().toLatin1();
    if (format.isEmpty())
        return tr("The name has no suffix, such as .png or .jpg, that names an image format.");
    if (!QImageWriter::supportedImageFormats().contains(format))
        return tr("Quillbay cannot write images of the type \".%1\"; use .png or .jpg.")
            .arg(QString::fromLatin1(format));

    QImage image = hugePageImage(p_Scene->sceneRect().toRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setDotsPerMeterX(ImageDotsPerMeter);
    image.setDotsPerMeterY(ImageDotsPerMeter);
    renderCover(p_Scene, &image);

    QSaveFile file(p_FileName);
    QString error = openTarget(file);
    if (!error.isEmpty())
        return error;
    // Encoded in memory and then written: Qt's PNG writer loses its row
    // buffer when the device fails under it, as a full disk does.
    QByteArray encoded;
    if (format == "png") {
        encoded = encodeParallelPng(image, QThread::idealThreadCount());
    } else {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, format);
        if (!writer.write(image)) {
            file.cancelWriting();
            return writer.errorString();
        }
    }
    if (file.write(encoded) != encoded.size()) {
        error = file.errorString();
        file.cancelWriting();
        return error;
    }
    return commitTarget(file);
}
