#pragma once

#include <QList>

class GraphicsPhotoItem;
class QGraphicsTextItem;
class QPosterScene;

// The cover's items, found from outside the scene the way a user sees them.
GraphicsPhotoItem *photoOf(QPosterScene *p_Scene);
// Title, subtitle, header and body text, in that order.
QList<QGraphicsTextItem *> textsOf(QPosterScene *p_Scene);
