#include "coverexport.h"

#include "colourglyphs.h"
#include "coverfile.h"
#include "coverpdf.h"
#include "graphicsphotoitem.h"
#include "hugepageimage.h"
#include "parallelpng.h"
#include "qposterscene.h"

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
#include <QtMath>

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

// Everything of the scene but its white page and the photo, which lies on
// the page: the paper is white already, and the photo goes in separately.
class PageLeftOut
{
public:
    explicit PageLeftOut(QGraphicsItem *p_Page) : m_Page(p_Page), m_Opacity(p_Page->opacity())
    {
        m_Page->setOpacity(0.0);
    }
    ~PageLeftOut() { m_Page->setOpacity(m_Opacity); }
    Q_DISABLE_COPY(PageLeftOut)

private:
    QGraphicsItem *m_Page;
    double m_Opacity;
};

// Draws the cover on the page's whole paint area: the scene's page, or with
// bleed the page and its bleed around it. The photo is drawn as a stand-in
// where its own image goes in once the toolkit has drawn the page.
void drawPdfPage(QPosterScene *p_Scene, QPdfWriter *p_Pdf, const QRectF &p_Source,
                 const QSizeF &p_Points, const PdfPhoto *p_Photo)
{
    const double unitsPerPoint = p_Pdf->resolution() / 72.0;
    const QRectF target(QPointF(0, 0), p_Points * unitsPerPoint);
    const QTransform sceneToPage = QTransform::fromTranslate(-p_Source.left(), -p_Source.top()) *
                                   QTransform::fromScale(target.width() / p_Source.width(),
                                                         target.height() / p_Source.height());
    const ColourGlyphsAsImages colourGlyphs(p_Scene, p_Pdf);
    QPainter painter(p_Pdf);
    painter.setClipRect(target);
    const GraphicsPhotoItem *photo = p_Scene->photoItem();
    if (p_Photo) {
        painter.save();
        painter.setTransform(p_Photo->upright *
                             QTransform::fromTranslate(photo->offset().x(), photo->offset().y()) *
                             photo->sceneTransform() * sceneToPage);
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(p_Photo->size)), photoStandIn());
        painter.restore();
    }
    {
        const PageLeftOut pageLeftOut(photo->parentItem());
        p_Scene->render(&painter, target, p_Source, Qt::IgnoreAspectRatio);
    }
    painter.end();
}
} // namespace

void renderCover(QGraphicsScene *p_Scene, QPaintDevice *p_Device)
{
    const ColourGlyphsAsImages colourGlyphs(p_Scene, p_Device);
    QPainter painter(p_Device);
    p_Scene->render(&painter);
    painter.end();
}

QString exportCoverPdf(QPosterScene *p_Scene, const CoverState &p_State, const QString &p_FileName,
                       PdfPage p_Page)
{
    CoverPdfParts parts;
    parts.bleed = p_Page == PdfPage::Bleed;
    const double bleed = parts.bleed ? CoverBleedPoints : 0.0;
    parts.mediaPoints = CoverTrimPoints + QSizeF(2 * bleed, 2 * bleed);
    parts.trimPoints = QRectF(QPointF(bleed, bleed), CoverTrimPoints);
    const QRectF page = p_Scene->sceneRect();
    const double unitsPerPoint = page.width() / CoverTrimPoints.width();
    const QRectF source = page.adjusted(-bleed * unitsPerPoint, -bleed * unitsPerPoint,
                                        bleed * unitsPerPoint, bleed * unitsPerPoint);
    const QPixmap &shown = p_Scene->photoItem()->pixmap();
    parts.hasPhoto = !p_State.photo.bytes.isEmpty() && !shown.isNull();
    if (parts.hasPhoto)
        parts.photo = pdfPhoto(p_State.photo.bytes, [&shown] { return shown.toImage(); });
    QString error = coverFileData(p_State, parts.coverFile, coverPhotoBytes(parts));
    if (!error.isEmpty())
        return error;

    {
        // The toolkit's page is a little larger than the cover, in whole
        // points, and has no margins; the exact boxes are set afterwards.
        QBuffer drawn(&parts.page);
        drawn.open(QIODevice::WriteOnly);
        QPdfWriter pdf(&drawn);
        pdf.setCreator(QCoreApplication::applicationName());
        pdf.setResolution(pdfResolution());
        const QSize wholePoints(qCeil(parts.mediaPoints.width()),
                                qCeil(parts.mediaPoints.height()));
        pdf.setPageLayout(
            QPageLayout(QPageSize(wholePoints, QPageSize::Point, QString(), QPageSize::ExactMatch),
                        QPageLayout::Portrait, QMarginsF()));
        drawPdfPage(p_Scene, &pdf, source, parts.mediaPoints,
                    parts.hasPhoto ? &parts.photo : nullptr);
    }
    QSaveFile file(p_FileName);
    error = openTarget(file);
    if (!error.isEmpty())
        return error;
    error = finishCoverPdf(parts, file);
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    return commitTarget(file);
}

QString exportCoverPdf(QPosterScene *p_Scene, const QString &p_FileName)
{
    return exportCoverPdf(p_Scene, p_Scene->state(), p_FileName, PdfPage::Trimmed);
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
