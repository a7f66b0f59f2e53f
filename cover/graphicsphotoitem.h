#pragma once

#include <QGraphicsPixmapItem>
#include <QObject>
#include <QPixmap>
#include <QRectF>

// The one movable photo of the cover. It is dragged freely with the mouse;
// after every release it tells the scene, which snaps it to the page.
class GraphicsPhotoItem : public QObject, public QGraphicsPixmapItem
{
    Q_OBJECT

public:
    GraphicsPhotoItem(QObject *p_Parent, QGraphicsItem *p_ParentItem);

signals:
    void photoMoved(GraphicsPhotoItem *p_Photo);

public slots:
    void setPixmap(const QPixmap &pixmap);
    QPixmap cropSelection(QRectF p_Rect, double p_Rotation);

protected:
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;
};
