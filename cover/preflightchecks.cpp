#include "preflightchecks.h"

#include "graphicsphotoitem.h"
#include "qposterscene.h"

#include <QCoreApplication>
#include <QGraphicsTextItem>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextLayout>
#include <QtMath>

namespace {
// The page is laid out at 300 scene units per inch of paper.
constexpr double UnitsPerInch = 300.0;

struct PreflightChecks
{
    Q_DECLARE_TR_FUNCTIONS(PreflightChecks)
};

// The laid-out lines of a text in scene coordinates, without the empty margin
// that the item keeps around them: only the words are cut at the page edge.
QRectF wordsOf(const QGraphicsTextItem *p_Text)
{
    QRectF lines;
    for (QTextBlock block = p_Text->document()->begin(); block.isValid(); block = block.next()) {
        const QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i) {
            const QRectF line = layout->lineAt(i).naturalTextRect();
            if (line.width() > 0.0)
                lines |= line.translated(layout->position());
        }
    }
    return lines.isNull() ? lines : p_Text->mapRectToScene(lines);
}

} // namespace

double photoPpi(const GraphicsPhotoItem *p_Photo)
{
    if (p_Photo->pixmap().isNull())
        return 0.0;
    const double unitsPerPixel =
        qSqrt(qAbs(p_Photo->sceneTransform().determinant())) / p_Photo->pixmap().devicePixelRatio();
    return unitsPerPixel > 0.0 ? UnitsPerInch / unitsPerPixel : 0.0;
}

QList<PreflightNote> preflightNotes(const QPosterScene *p_Scene)
{
    QList<PreflightNote> notes;
    const double ppi = photoPpi(p_Scene->photoItem());
    if (ppi > 0.0 && ppi < SoftPhotoPpi)
        notes.append(
            {PreflightChecks::tr("Photo prints at %1 ppi and may look soft").arg(qRound(ppi)),
             PreflightChecks::tr(
                 "The cover is printed at 300 pixels per inch. At its size on the page "
                 "this photo has %1, and below %2 a photo looks soft or blocky on "
                 "paper. A photo with more pixels prints sharper.")
                 .arg(qRound(ppi))
                 .arg(SoftPhotoPpi)});

    const QStringList cut{PreflightChecks::tr("The title runs past the page edge"),
                          PreflightChecks::tr("The subtitle runs past the page edge"),
                          PreflightChecks::tr("The header runs past the page edge"),
                          PreflightChecks::tr("The body text runs past the page edge")};
    const QString explanation = PreflightChecks::tr(
        "The preview shows what lies beyond the page in the grey margin, but every print "
        "and export cuts the cover at the page edge. Drag the text's block back onto the "
        "page, or shorten the text or choose a smaller font.");
    const QRectF page = p_Scene->sceneRect();
    const QList<const QGraphicsTextItem *> texts = p_Scene->textItems();
    for (int i = 0; i < texts.size() && i < cut.size(); ++i) {
        const QRectF words = wordsOf(texts.at(i));
        if (!words.isNull() && !page.contains(words))
            notes.append({cut.at(i), explanation});
    }
    return notes;
}
