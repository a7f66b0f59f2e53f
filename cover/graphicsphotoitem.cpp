#include "graphicsphotoitem.h"

#include <QTransform>

namespace {
// Crops are previews: the longer side that matters is capped at this many pixels.
constexpr int MaxCropExtent = 600;
} // namespace

GraphicsPhotoItem::GraphicsPhotoItem(QObject *p_Parent, QGraphicsItem *p_ParentItem)
    : QObject(p_Parent), QGraphicsPixmapItem(QPixmap(), p_ParentItem)
{
    setFlag(QGraphicsItem::ItemIsMovable);
}

void GraphicsPhotoItem::setPixmap(const QPixmap &pixmap)
{
    QGraphicsPixmapItem::setPixmap(pixmap);
}

QPixmap GraphicsPhotoItem::cropSelection(QRectF p_Rect, double p_Rotation)
{
    const QTransform rotation = QTransform().rotate(p_Rotation);
    QPixmap result = pixmap().transformed(rotation, Qt::SmoothTransformation);
    result = result.copy(p_Rect.toRect());
    // Width wins: a tall result scaled to the width limit may stay taller than the limit.
    if (result.width() > MaxCropExtent)
        result = result.scaledToWidth(MaxCropExtent, Qt::SmoothTransformation);
    else if (result.height() > MaxCropExtent)
        result = result.scaledToHeight(MaxCropExtent, Qt::SmoothTransformation);
    return result;
}

void GraphicsPhotoItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    emit photoMoved(this);
}
