#include "coverexport.h"

#include "colourglyphs.h"
#include "filesmodule.h"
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
struct CoverExport
{
    Q_DECLARE_TR_FUNCTIONS(CoverExport)
};

// One pixel per unit of the page, which is 300 units an inch; recorded in the
// file, so that a layout program places the image at the page's size.
constexpr int ImageDotsPerMeter = 11811;

// Opens a temporary file beside the target; the target is replaced on commit.
QString openTarget(QSaveFile &p_File)
{
    if (QFileInfo(p_File.fileName()).isDir())
        return CoverExport::tr("A folder of that name is in the way.");
    if (!QFileInfo(p_File.fileName()).absoluteDir().exists())
        return CoverExport::tr("The folder does not exist.");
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

// The last moment a cancel can keep the old file: the temporary one is
// thrown away instead of taking its place.
QString commitTarget(QSaveFile &p_File, const std::atomic_bool *p_Cancelled)
{
    if (p_Cancelled && p_Cancelled->load()) {
        p_File.cancelWriting();
        return QString();
    }
    if (!p_File.commit())
        return p_File.errorString();
    return QString();
}

QString writeTarget(QSaveFile &p_File, const QByteArray &p_Data,
                    const std::atomic_bool *p_Cancelled)
{
    if (p_File.write(p_Data) != p_Data.size()) {
        const QString error = p_File.errorString();
        p_File.cancelWriting();
        return error;
    }
    return commitTarget(p_File, p_Cancelled);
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
                 const QSizeF &p_Points, const PdfPhoto *p_Photo, const QImage &p_StandIn)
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
        painter.drawImage(QRectF(QPointF(0, 0), QSizeF(p_Photo->size)), p_StandIn);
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

QString drawCoverPdf(QPosterScene *p_Scene, const CoverState &p_State, PdfPage p_Page,
                     CoverPdfParts &p_Parts)
{
    QString error;
    const DocumentFiles *files = documentFiles(&error);
    if (!files)
        return error;
    p_Parts.bleed = p_Page == PdfPage::Bleed;
    const double bleed = p_Parts.bleed ? CoverBleedPoints : 0.0;
    p_Parts.mediaPoints = CoverTrimPoints + QSizeF(2 * bleed, 2 * bleed);
    p_Parts.trimPoints = QRectF(QPointF(bleed, bleed), CoverTrimPoints);
    const QRectF page = p_Scene->sceneRect();
    const double unitsPerPoint = page.width() / CoverTrimPoints.width();
    const QRectF source = page.adjusted(-bleed * unitsPerPoint, -bleed * unitsPerPoint,
                                        bleed * unitsPerPoint, bleed * unitsPerPoint);
    const QPixmap &shown = p_Scene->photoItem()->pixmap();
    p_Parts.hasPhoto = !p_State.photo.bytes.isEmpty() && !shown.isNull();
    if (p_Parts.hasPhoto)
        p_Parts.photo = files->pdfPhoto(p_State.photo.bytes, [&shown] { return shown.toImage(); });
    p_Parts.title = p_State.title.text;
    if (!p_Parts.bleed) {
        error = files->coverFileData(p_State, p_Parts.coverFile, files->coverPhotoBytes(p_Parts));
        if (!error.isEmpty())
            return error;
    }

    // The toolkit's page is a little larger than the cover, in whole
    // points, and has no margins; the exact boxes are set afterwards.
    QBuffer drawn(&p_Parts.page);
    drawn.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&drawn);
    pdf.setCreator(QCoreApplication::applicationName());
    pdf.setResolution(pdfResolution());
    const QSize wholePoints(qCeil(p_Parts.mediaPoints.width()),
                            qCeil(p_Parts.mediaPoints.height()));
    pdf.setPageLayout(
        QPageLayout(QPageSize(wholePoints, QPageSize::Point, QString(), QPageSize::ExactMatch),
                    QPageLayout::Portrait, QMarginsF()));
    drawPdfPage(p_Scene, &pdf, source, p_Parts.mediaPoints,
                p_Parts.hasPhoto ? &p_Parts.photo : nullptr, files->photoStandIn());
    return QString();
}

QString writeCoverPdf(const CoverPdfParts &p_Parts, const QString &p_FileName,
                      const std::atomic_bool *p_Cancelled)
{
    QString error;
    const DocumentFiles *files = documentFiles(&error);
    if (!files)
        return error;
    QSaveFile file(p_FileName);
    error = openTarget(file);
    if (!error.isEmpty())
        return error;
    error = files->finishCoverPdf(p_Parts, file);
    if (!error.isEmpty()) {
        file.cancelWriting();
        return error;
    }
    return commitTarget(file, p_Cancelled);
}

QString exportCoverPdf(QPosterScene *p_Scene, const CoverState &p_State, const QString &p_FileName,
                       PdfPage p_Page)
{
    CoverPdfParts parts;
    const QString error = drawCoverPdf(p_Scene, p_State, p_Page, parts);
    if (!error.isEmpty())
        return error;
    return writeCoverPdf(parts, p_FileName);
}

QString exportCoverPdf(QPosterScene *p_Scene, const QString &p_FileName)
{
    return exportCoverPdf(p_Scene, p_Scene->state(), p_FileName, PdfPage::Trimmed);
}

QString coverImageFormat(const QString &p_FileName, QByteArray &p_Format)
{
    p_Format = QFileInfo(p_FileName).suffix().toLower().toLatin1();
    if (p_Format.isEmpty())
        return CoverExport::tr(
            "The name has no suffix, such as .png or .jpg, that names an image format.");
    if (!QImageWriter::supportedImageFormats().contains(p_Format))
        return CoverExport::tr(
                   "Quillbay cannot write images of the type \".%1\"; use .png or .jpg.")
            .arg(QString::fromLatin1(p_Format));
    return QString();
}

QImage coverPageImage(QGraphicsScene *p_Scene)
{
    QImage image = hugePageImage(p_Scene->sceneRect().toRect().size(), QImage::Format_RGB32);
    image.setDotsPerMeterX(ImageDotsPerMeter);
    image.setDotsPerMeterY(ImageDotsPerMeter);
    return image;
}

void renderCoverRows(QGraphicsScene *p_Scene, QImage &p_Image, int p_Top, int p_Bottom)
{
    QPainter painter(&p_Image);
    // The same drawing as of the whole page, clipped to bands fixed on the
    // page: a glyph's edge antialiased across a clip's edge may come out a
    // shade apart, so the page is cut in the same places however many turns
    // draw it, and every output of a cover holds the same pixels.
    for (int top = p_Top; top < p_Bottom;) {
        const int bottom = qMin(p_Bottom, (top / CoverBandRows + 1) * CoverBandRows);
        const QRect rows(0, top, p_Image.width(), bottom - top);
        painter.setClipping(false);
        painter.fillRect(rows, Qt::white);
        painter.setClipRect(rows);
        p_Scene->render(&painter);
        top = bottom;
    }
    painter.end();
}

QString writeCoverImage(const QImage &p_Image, const QByteArray &p_Format,
                        const QString &p_FileName, const std::atomic_bool *p_Cancelled)
{
    QSaveFile file(p_FileName);
    QString error = openTarget(file);
    if (!error.isEmpty())
        return error;
    // Encoded in memory and then written: Qt's PNG writer loses its row
    // buffer when the device fails under it, as a full disk does.
    QByteArray encoded;
    if (p_Format == "png") {
        encoded = encodeParallelPng(p_Image, QThread::idealThreadCount());
    } else {
        QBuffer buffer(&encoded);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, p_Format);
        if (!writer.write(p_Image)) {
            file.cancelWriting();
            return writer.errorString();
        }
    }
    return writeTarget(file, encoded, p_Cancelled);
}

QString exportCoverImage(QGraphicsScene *p_Scene, const QString &p_FileName)
{
    QByteArray format;
    const QString error = coverImageFormat(p_FileName, format);
    if (!error.isEmpty())
        return error;
    QImage image = coverPageImage(p_Scene);
    renderCoverRows(p_Scene, image, 0, image.height());
    return writeCoverImage(image, format, p_FileName);
}
