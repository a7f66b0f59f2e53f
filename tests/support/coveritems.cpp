#include "coveritems.h"

#include "graphicsphotoitem.h"
#include "qposterscene.h"

#include <QGraphicsTextItem>

GraphicsPhotoItem *photoOf(QPosterScene *p_Scene)
{
    for (QGraphicsItem *item : p_Scene->items())
        if (auto *photo = dynamic_cast<GraphicsPhotoItem *>(item))
            return photo;
    return nullptr;
}

// The texts were added in role order and stay in it when stacked.
QList<QGraphicsTextItem *> textsOf(QPosterScene *p_Scene)
{
    QList<QGraphicsTextItem *> texts;
    for (QGraphicsItem *item : p_Scene->items(Qt::AscendingOrder))
        if (auto *text = qgraphicsitem_cast<QGraphicsTextItem *>(item))
            texts.append(text);
    return texts;
}
