#include "qposterview.h"

#include "filesmodule.h"
#include "photomimedata.h"
#include "preflightchecks.h"
#include "preflightnotes.h"
#include "qposterscene.h"
#include "zoomnote.h"

#include <QDropEvent>
#include <QMimeData>
#include <QTimer>
#include <QWheelEvent>

#include <cmath>

namespace {
// Pixels of background left around the page in the fitted dimension.
constexpr double Margin = 10.0;
// The zoom of one notch of the wheel, which turns by 120 eighths of a degree.
constexpr double WheelNotchZoom = 1.25;
constexpr double WheelNotch = 120.0;

// A cover file, or a PDF that may hold one, by its first bytes; a PDF by its
// name too, to be refused with the reason. Without the file module no cover
// is taken, so a photo still is.
bool isCover(const QString &p_FileName)
{
    const DocumentFiles *files = documentFiles();
    return isPdfName(p_FileName) || (files && files->coverKind(p_FileName) != CoverKind::Other);
}

// A dragged file that the preview takes: a photo or a cover.
QString droppedFile(const QMimeData *p_Data)
{
    const QString fileName = localFileIn(p_Data);
    if (!fileName.isEmpty() && (isCover(fileName) || !imageFileIn(p_Data).isEmpty()))
        return fileName;
    return QString();
}
} // namespace

QPosterView::QPosterView(QWidget *parent) : QGraphicsView(parent), m_Scene(new QPosterScene(this))
{
    setScene(m_Scene);
    m_Notes = new PreflightNotes(this);
    m_ZoomNote = new ZoomNote(this);
    setTransformationAnchor(QGraphicsView::AnchorViewCenter);
    setAlignment(Qt::AlignCenter);
    setBackgroundBrush(QBrush(QColor(QStringLiteral("#888")), Qt::SolidPattern));
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
}

QPosterScene *QPosterView::scene()
{
    return m_Scene;
}

// Zooming and panning are not offered: the preview always shows the whole page.
void QPosterView::scale(int) {}
void QPosterView::resetPosition() {}

void QPosterView::resizeEvent(QResizeEvent *event)
{
    QGraphicsView::resizeEvent(event);

    const double w = width();
    const double h = height();
    const QRectF page = m_Scene->sceneRect();
    double s = w > h ? (h - Margin) / page.height() : (w - Margin) / page.width();
    if ((page.height() - Margin) * s > h)
        s = (h - Margin) / page.height();
    // A widget squeezed below the margin still shows the page, one pixel high.
    s = qMax(s, 1.0 / page.height());

    resetTransform();
    QGraphicsView::scale(s, s);
    m_Notes->place();
}

void QPosterView::showPhotoFraming()
{
    const CoverPhotoState photo = m_Scene->photoState();
    if (photo.bytes.isEmpty())
        return;
    m_ZoomNote->showBriefly(tr("%L1% zoom, %L2 ppi")
                                .arg(qRound(photo.zoom * 100))
                                .arg(qRound(photoPpi(m_Scene->photoItem()))));
}

// The steps of one turn of the wheel make one step of the history.
void QPosterView::wheelEvent(QWheelEvent *event)
{
    if (!(event->modifiers() & Qt::ControlModifier)) {
        QGraphicsView::wheelEvent(event);
        return;
    }
    event->accept();
    const int notches = event->angleDelta().y();
    if (notches == 0)
        return;
    m_Scene->zoomPhoto(std::pow(WheelNotchZoom, notches / WheelNotch),
                       mapToScene(event->position().toPoint()), true);
    showPhotoFraming();
}

void QPosterView::dragEnterEvent(QDragEnterEvent *event)
{
    if (droppedFile(event->mimeData()).isEmpty())
        event->ignore();
    else
        event->acceptProposedAction();
}

// Moves only follow an accepted enter, so the drag is already known to be wanted.
void QPosterView::dragMoveEvent(QDragMoveEvent *event)
{
    event->acceptProposedAction();
}

void QPosterView::dropEvent(QDropEvent *event)
{
    const QString fileName = droppedFile(event->mimeData());
    if (fileName.isEmpty()) {
        event->ignore();
        return;
    }
    event->acceptProposedAction();
    // After the drop has returned: a question or a warning must not hold up
    // the program the file was dragged from.
    QTimer::singleShot(0, this, [this, fileName] {
        if (isCover(fileName))
            emit coverDropped(fileName);
        else
            m_Scene->openPhoto(fileName);
    });
}
