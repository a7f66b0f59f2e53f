#include "graphicsphotoitem.h"

#include <QTransform>

namespace {
// Crops are previews: the longer side that matters is capped at this many pixels.
constexpr int MaxCropExtent = 600;

// Scales both sides by p_Factor, a fraction of a pixel rounded up (700 x 2000
// to 600 wide gives 600 x 1715). That is how Qt 5 sizes a smooth
// scaledToWidth(); Qt 6 rounds to the nearest pixel instead, so the size is
// worked out here to keep crops the same size on both.
QPixmap smoothlyScaled(const QPixmap &p_Pixmap, double p_Factor)
{
    const auto scaledLength = [p_Factor](int p_Length) {
        return static_cast<int>(p_Factor * p_Length + 0.9999);
    };
    return p_Pixmap.scaled(scaledLength(p_Pixmap.width()), scaledLength(p_Pixmap.height()),
                           Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}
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
        result = smoothlyScaled(result, double(MaxCropExtent) / result.width());
    else if (result.height() > MaxCropExtent)
        result = smoothlyScaled(result, double(MaxCropExtent) / result.height());
    return result;
}

void GraphicsPhotoItem::mouseReleaseEvent(QGraphicsSceneMouseEvent *event)
{
    QGraphicsPixmapItem::mouseReleaseEvent(event);
    emit photoMoved(this);
}
