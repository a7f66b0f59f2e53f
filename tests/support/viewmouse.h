#pragma once

#include <QPoint>
#include <QPointF>
#include <Qt>

class QGraphicsView;

// Real mouse input for a shown graphics view, delivered through the window
// system layer as a user's mouse would be. Points are given in scene
// coordinates and land on the nearest viewport pixel.
namespace ViewMouse {
QPoint toViewport(QGraphicsView *p_View, QPointF p_ScenePos);
// The scene point that a viewport pixel stands for, to predict moves exactly.
QPointF toScene(QGraphicsView *p_View, QPoint p_ViewportPos);
void press(QGraphicsView *p_View, QPointF p_ScenePos, Qt::MouseButton p_Button = Qt::LeftButton);
void move(QGraphicsView *p_View, QPointF p_ScenePos);
void release(QGraphicsView *p_View, QPointF p_ScenePos, Qt::MouseButton p_Button = Qt::LeftButton);
// Press, move in a few steps, release.
void drag(QGraphicsView *p_View, QPointF p_From, QPointF p_To,
          Qt::MouseButton p_Button = Qt::LeftButton);
} // namespace ViewMouse
