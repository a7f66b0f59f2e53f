#include "qposterscene.h"

#include "busycursor.h"
#include "covercommands.h"
#include "graphicsphotoitem.h"
#include "photoframing.h"
#include "photoloader.h"
#include "photoloading.h"
#include "textblock.h"

#include <QDebug>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QPointer>
#include <QUndoStack>

namespace {
// How close the photo's extent must come to the page's to snap to its edge.
constexpr double SnapTolerance = 10.0;
// What stays on the page of a photo or text block let go off it: enough to
// grab it again with the mouse, a tenth of the page in either direction.
constexpr double ReachFraction = 0.1;

// Along one axis: how far to move an item spanning p_Start to p_End, the
// shortest way, so that at least p_Band of it lies on the page; zero when
// it already does.
double shiftIntoReach(double p_Start, double p_End, double p_PageStart, double p_PageEnd,
                      double p_Band)
{
    if (p_End < p_PageStart + p_Band)
        return p_PageStart + p_Band - p_End;
    if (p_Start > p_PageEnd - p_Band)
        return p_PageEnd - p_Band - p_Start;
    return 0.0;
}
} // namespace

// A file that cannot be shown leaves the current photo exactly as it was.
void QPosterScene::openPhoto(QString p_FileName)
{
    placePhotoFile(p_FileName, tr("Open Photo"));
}

void QPosterScene::pastePhotoFile(QString p_FileName)
{
    placePhotoFile(p_FileName, tr("Paste Photo"));
}

void QPosterScene::placePhotoFile(const QString &p_FileName, const QString &p_Step)
{
    const QList<QGraphicsView *> shownIn = views();
    const QPointer<QPosterScene> scene = this;
    std::optional<LoadedPhoto> photo =
        openPhotoFile(p_FileName, shownIn.isEmpty() ? nullptr : shownIn.first()->window());
    // Cancelled, or the window closed for good, while the photo was read.
    if (!photo || scene.isNull())
        return;
    placeNewPhoto(std::move(*photo), p_FileName, p_Step);
}

void QPosterScene::placeDecodedPhoto(LoadedPhoto p_Photo, const QString &p_Name)
{
    placeNewPhoto(std::move(p_Photo), p_Name, tr("Open Photo"));
}

void QPosterScene::openPhotoData(QByteArray p_Bytes, QString p_Name)
{
    LoadedPhoto photo;
    {
        BusyCursor busy;
        photo = decodePhoto(p_Bytes);
    }
    placeNewPhoto(std::move(photo), p_Name, tr("Paste Photo"));
}

void QPosterScene::placeNewPhoto(LoadedPhoto p_Photo, const QString &p_Name, const QString &p_Step)
{
    if (!p_Photo.error.isEmpty()) {
        emit photoNotOpened(p_Name, p_Photo.error);
        return;
    }
    const CoverPhotoState before = photoState();

    m_Rotation = 0.0;
    m_Scale = 1.0;
    m_Zoom = 1.0;
    m_QuarterTurns = 0;
    m_Mirrored = false;
    m_Photo->resetTransform();
    // The photo keeps its full resolution; only the item's scale fits it to the page.
    m_Photo->setPixmap(QPixmap::fromImage(std::move(p_Photo.image)));
    m_PhotoBytes = std::move(p_Photo.bytes);

    const double scale = fitScale(sceneRect(), m_Photo->boundingRect().size());
    m_Photo->setScale(scale);
    if (scale <= 1.0)
        emit scaleCalculated(static_cast<int>(scale * 1000));

    // Where the last photo was left may be nowhere near the page for this one.
    snapPhoto();
    keepPhotoOnPage();
    m_History->push(new PhotoCommand(p_Step, this, before, photoState()));
}

void QPosterScene::removePhoto()
{
    if (m_Photo->pixmap().isNull())
        return;
    const CoverPhotoState before = photoState();
    showPhoto({});
    m_History->push(new PhotoCommand(tr("Remove Photo"), this, before, photoState()));
}

CoverPhotoState QPosterScene::photoState() const
{
    return {m_PhotoBytes, m_Photo->pos(), m_Photo->scale(), m_Photo->rotation(),
            m_Zoom,       m_QuarterTurns, m_Mirrored};
}

QString QPosterScene::showPhoto(const CoverPhotoState &p_State)
{
    QPixmap pixmap;
    if (!p_State.bytes.isEmpty()) {
        BusyCursor busy;
        LoadedPhoto photo = decodePhoto(p_State.bytes);
        if (!photo.error.isEmpty())
            return photo.error;
        pixmap = QPixmap::fromImage(std::move(photo.image));
    }
    m_PhotoBytes = p_State.bytes;
    m_Scale = 1.0;
    m_Rotation = p_State.rotation;
    m_Photo->setPixmap(pixmap);
    m_Photo->setRotation(m_Rotation);
    framePhoto(p_State);
    return QString();
}

void QPosterScene::photoMoved(GraphicsPhotoItem *)
{
    snapPhoto();
    qDebug() << photoCornerOnPage(true).x() << sceneRect().width();
    keepPhotoOnPage();
}

void QPosterScene::placePhoto()
{
    snapPhoto();
    keepPhotoOnPage();
}

// A photo as high (or as wide) as the page lines up with its top (or left) edge.
void QPosterScene::snapPhoto()
{
    const QRectF page = sceneRect();
    const QRectF bounds = m_Photo->sceneBoundingRect();
    const auto near = [](double p_Value, double p_Target) {
        return p_Target - SnapTolerance < p_Value && p_Value < p_Target + SnapTolerance;
    };
    if (near(bounds.height(), page.height())) {
        if (m_Photo->y() != 0.0)
            m_Photo->setPos(m_Photo->x(), 0.0);
    } else if (near(bounds.width(), page.width())) {
        if (m_Photo->x() != 0.0)
            m_Photo->setPos(0.0, m_Photo->y());
    }
}

// The top-right (or top-left) corner of the photo as it shows, turned and
// mirrored, on the page.
QPointF QPosterScene::photoCornerOnPage(bool p_Right) const
{
    const QRectF framed = m_Photo->transform().mapRect(m_Photo->boundingRect());
    const QTransform toPage = m_Photo->transform().inverted() * m_Photo->sceneTransform();
    return toPage.map(p_Right ? framed.topRight() : framed.topLeft());
}

// No gap at the page's left or right edge, and never so far up or down that
// nothing is left on the page to grab. Zoomed in, a photo that spans the
// page's height at the fit keeps covering it, top to bottom, as well.
void QPosterScene::keepPhotoOnPage()
{
    const QRectF page = sceneRect();
    if (m_Zoom > 1.0 && spansPageHeight(framedPhotoSize())) {
        const QRectF bounds = m_Photo->sceneBoundingRect();
        if (bounds.top() > page.top())
            m_Photo->moveBy(0.0, page.top() - bounds.top());
        else if (bounds.bottom() < page.bottom())
            m_Photo->moveBy(0.0, page.bottom() - bounds.bottom());
    }
    const double right = photoCornerOnPage(true).x();
    if (right < page.width()) {
        m_Photo->moveBy(page.width() - right, 0.0);
    } else {
        const double left = photoCornerOnPage(false).x();
        if (left > 0.0)
            m_Photo->moveBy(-left, 0.0);
    }

    const QRectF bounds = m_Photo->sceneBoundingRect();
    m_Photo->moveBy(0.0, shiftIntoReach(bounds.top(), bounds.bottom(), page.top(), page.bottom(),
                                        page.height() * ReachFraction));
}

// Text may hang over the page's edges as the user likes; only a block let go
// wholly off the page comes back, the shortest way, until a band of it shows.
void QPosterScene::bringBlockBack(QGraphicsItem *p_Block)
{
    const QRectF page = sceneRect();
    const QRectF bounds = p_Block->sceneBoundingRect();
    if (bounds.intersects(page))
        return;
    const double bandX = qMin(page.width() * ReachFraction, bounds.width());
    const double bandY = qMin(page.height() * ReachFraction, bounds.height());
    p_Block->moveBy(
        shiftIntoReach(bounds.left(), bounds.right(), page.left(), page.right(), bandX),
        shiftIntoReach(bounds.top(), bounds.bottom(), page.top(), page.bottom(), bandY));
}

void QPosterScene::mousePressEvent(QGraphicsSceneMouseEvent *event)
{
    m_PressPositions = {{m_Photo, m_Photo->pos()},
                        {m_TitleGroup, m_TitleGroup->pos()},
                        {m_HeaderGroup, m_HeaderGroup->pos()}};
    QGraphicsScene::mousePressEvent(event);
}

// The photo places itself on release (photoMoved); the blocks are brought
// back here. Whatever moved, placement included, is one step.
void QPosterScene::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsScene::mouseReleaseEvent(event);
    const auto pressed = std::exchange(m_PressPositions, {});
    for (const auto &[item, from] : pressed) {
        if (item != m_Photo && item->pos() != from)
            bringBlockBack(item);
        if (item->pos() != from)
            m_History->push(new MoveCommand(moveStepName(item), item, from, item->pos()));
    }
}

QString QPosterScene::moveStepName(const QGraphicsItem *p_Item) const
{
    if (p_Item == m_Photo)
        return tr("Move Photo");
    if (p_Item == m_TitleGroup)
        return tr("Move Title");
    return tr("Move Header");
}
