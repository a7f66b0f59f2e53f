#include "colourglyphs.h"

#include <QGlyphRun>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QHash>
#include <QImage>
#include <QPaintEngine>
#include <QPainter>
#include <QRawFont>
#include <QSet>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>
#include <QTextObjectInterface>
#include <QtEndian>
#include <QtNumeric>

#include <algorithm>

namespace {
constexpr int ClusterObject = QTextFormat::UserObject + 13;
constexpr int ImageProperty = QTextFormat::UserProperty + 1;
constexpr int InkProperty = QTextFormat::UserProperty + 2;
constexpr int SizeProperty = QTextFormat::UserProperty + 3;

// The largest pixel size at which a colour bitmap font holds its glyphs, read
// from the strike records of its CBLC table: after the version, a 32-bit count
// of 48-byte records, each with its ppemY in byte 45. 0 for a font without
// colour bitmaps.
int strikePixels(const QRawFont &p_Font)
{
    const QByteArray cblc = p_Font.fontTable("CBLC");
    constexpr int Header = 8;
    constexpr int Record = 48;
    constexpr int PpemY = 45;
    if (cblc.size() < Header)
        return 0;
    const qint64 strikes = qFromBigEndian<quint32>(cblc.constData() + 4);
    int largest = 0;
    for (qint64 strike = 0; strike < strikes && Header + (strike + 1) * Record <= cblc.size();
         ++strike)
        largest = std::max(largest, int(quint8(cblc.at(int(Header + strike * Record + PpemY)))));
    return largest;
}

// One grapheme cluster that lays out in a colour bitmap font, as its stand-in needs it.
struct Cluster
{
    int position = 0; // in the document
    int length = 0;
    QImage image;
    QRectF ink;  // where the image goes, from the pen position on the baseline
    QSizeF size; // the cluster's advance, and its line's ascent as height
};
} // namespace

// The inline objects of the stand-in documents, and the cluster images they
// draw, each made once per output so that a PDF holds each image only once.
class ColourGlyphImages : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &p_Format) override
    {
        return p_Format.property(SizeProperty).toSizeF();
    }

    // An object has no descent, so its rectangle ends on the baseline.
    void drawObject(QPainter *p_Painter, const QRectF &p_Rect, QTextDocument *, int,
                    const QTextFormat &p_Format) override
    {
        const QRectF ink = p_Format.property(InkProperty).toRectF();
        p_Painter->drawImage(ink.translated(p_Rect.left(), p_Rect.bottom()),
                             p_Format.property(ImageProperty).value<QImage>());
    }

    // The image of the cluster whose glyph runs these are, drawn by the raster
    // engine at the colour font's own bitmap size, and its ink rectangle from
    // p_Origin, the cluster's pen position on the baseline.
    QImage imageOf(const QString &p_Text, const QList<QGlyphRun> &p_Runs, QPointF p_Origin,
                   const QRawFont &p_ColourFont, QRectF *p_Ink)
    {
        QRectF ink;
        for (const QGlyphRun &run : p_Runs) {
            const QVector<quint32> glyphs = run.glyphIndexes();
            const QVector<QPointF> positions = run.positions();
            for (int i = 0; i < glyphs.size(); ++i)
                ink |= run.rawFont().boundingRect(glyphs.at(i)).translated(positions.at(i));
        }
        // Whole pixels of the image, so that it is not resampled on the way in.
        const qreal scale = strikePixels(p_ColourFont) / p_ColourFont.pixelSize();
        const QRectF fromOrigin = ink.translated(-p_Origin);
        const QRect pixels =
            QRectF(fromOrigin.topLeft() * scale, fromOrigin.size() * scale).toAlignedRect();
        *p_Ink = QRectF(QPointF(pixels.topLeft()) / scale, QSizeF(pixels.size()) / scale);

        const QString key = p_ColourFont.familyName() + QChar(0) +
                            QString::number(p_ColourFont.pixelSize()) + QChar(0) + p_Text;
        const auto known = m_Images.constFind(key);
        if (known != m_Images.constEnd())
            return *known;

        QImage image(pixels.size(), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.setRenderHint(QPainter::SmoothPixmapTransform);
        painter.scale(scale, scale);
        painter.translate(-p_Ink->topLeft() - p_Origin);
        for (const QGlyphRun &run : p_Runs)
            painter.drawGlyphRun(QPointF(), run);
        painter.end();
        m_Images.insert(key, image);
        return image;
    }

private:
    QHash<QString, QImage> m_Images;
};

namespace {
bool isColour(const QGlyphRun &p_Run)
{
    return strikePixels(p_Run.rawFont()) > 0;
}

// The colour clusters of p_Document, in document order, with their images.
std::vector<Cluster> colourClusters(QTextDocument *p_Document, ColourGlyphImages *p_Images)
{
    std::vector<Cluster> clusters;
    p_Document->size(); // lays the whole document out
    for (QTextBlock block = p_Document->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int l = 0; l < layout->lineCount(); ++l) {
            const QTextLine line = layout->lineAt(l);
            const QList<QGlyphRun> lineRuns = line.glyphRuns();
            if (std::none_of(lineRuns.begin(), lineRuns.end(), isColour))
                continue;
            const QString text = block.text().mid(line.textStart(), line.textLength());
            QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
            for (int start = 0, end = finder.toNextBoundary(); end > 0;
                 start = end, end = finder.toNextBoundary()) {
                const QList<QGlyphRun> runs = line.glyphRuns(line.textStart() + start, end - start);
                const auto colour = std::find_if(runs.begin(), runs.end(), isColour);
                if (colour == runs.end())
                    continue;
                qreal left = qInf();
                qreal advance = 0;
                for (const QGlyphRun &run : runs) {
                    for (const QPointF &position : run.positions())
                        left = std::min(left, position.x());
                    for (const QPointF &glyphAdvance :
                         run.rawFont().advancesForGlyphIndexes(run.glyphIndexes()))
                        advance += glyphAdvance.x();
                }
                Cluster cluster;
                cluster.position = block.position() + line.textStart() + start;
                cluster.length = end - start;
                cluster.size = QSizeF(advance, line.ascent());
                const QPointF origin(left, line.y() + line.ascent());
                cluster.image = p_Images->imageOf(text.mid(start, end - start), runs, origin,
                                                  colour->rawFont(), &cluster.ink);
                clusters.push_back(cluster);
            }
        }
    }
    return clusters;
}

// An inline object has no descent or leading of its own, so a line that gave
// up its colour glyphs may shrink; the difference goes back as line distance.
// That distance applies to every line of a block, so a block of several lines
// gets it only when all of them lost the same height. The cover's texts do not
// wrap: such blocks come only from line breaks typed into the body.
void keepLineHeights(QTextDocument *p_Own, QTextDocument *p_StandIn)
{
    p_StandIn->size();
    QTextBlock standIn = p_StandIn->begin();
    for (QTextBlock own = p_Own->begin(); own.isValid();
         own = own.next(), standIn = standIn.next()) {
        const QTextLayout *ownLayout = own.layout();
        const QTextLayout *standInLayout = standIn.layout();
        if (ownLayout->lineCount() != standInLayout->lineCount() ||
            own.blockFormat().lineHeightType() != QTextBlockFormat::SingleHeight)
            continue;
        QSet<qreal> differences;
        for (int l = 0; l < ownLayout->lineCount(); ++l)
            differences.insert(ownLayout->lineAt(l).height() - standInLayout->lineAt(l).height());
        if (differences.size() != 1 || *differences.begin() == 0)
            continue;
        QTextBlockFormat format = standIn.blockFormat();
        format.setLineHeight(*differences.begin(), QTextBlockFormat::LineDistanceHeight);
        QTextCursor(standIn).setBlockFormat(format);
    }
}

// A copy of p_Document whose colour clusters are inline images, or none when it has none.
std::unique_ptr<QTextDocument> standInFor(QTextDocument *p_Document, ColourGlyphImages *p_Images)
{
    const std::vector<Cluster> clusters = colourClusters(p_Document, p_Images);
    if (clusters.empty())
        return nullptr;
    std::unique_ptr<QTextDocument> standIn(p_Document->clone());
    standIn->setUndoRedoEnabled(false);
    standIn->documentLayout()->registerHandler(ClusterObject, p_Images);
    // From the end, so that the positions still to come stay where they were.
    for (auto cluster = clusters.rbegin(); cluster != clusters.rend(); ++cluster) {
        QTextCursor cursor(standIn.get());
        cursor.setPosition(cluster->position);
        cursor.setPosition(cluster->position + cluster->length, QTextCursor::KeepAnchor);
        QTextCharFormat format = cursor.charFormat();
        format.setObjectType(ClusterObject);
        format.setProperty(ImageProperty, cluster->image);
        format.setProperty(InkProperty, cluster->ink);
        format.setProperty(SizeProperty, cluster->size);
        cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
    }
    keepLineHeights(p_Document, standIn.get());
    return standIn;
}
} // namespace

ColourGlyphsAsImages::ColourGlyphsAsImages(QGraphicsScene *p_Scene, QPaintDevice *p_Device)
    : m_Images(new ColourGlyphImages)
{
    if (p_Device->paintEngine()->type() == QPaintEngine::Raster)
        return;
    for (QGraphicsItem *item : p_Scene->items()) {
        auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item);
        if (!text)
            continue;
        std::unique_ptr<QTextDocument> standIn = standInFor(text->document(), m_Images.get());
        if (!standIn)
            continue;
        // setDocument deletes the document it replaces if the item owns it.
        QTextDocument *own = text->document();
        QObject *owner = own->parent();
        own->setParent(nullptr);
        text->setDocument(standIn.get());
        m_Swaps.push_back({text, own, owner, std::move(standIn)});
    }
}

ColourGlyphsAsImages::~ColourGlyphsAsImages()
{
    for (Swap &swap : m_Swaps) {
        swap.item->setDocument(swap.own);
        swap.own->setParent(swap.owner);
    }
}

#include "colourglyphs.moc"
