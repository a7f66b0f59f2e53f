#include "viewmouse.h"

#include <QGraphicsView>
#include <QTest>
#include <QWindow>

namespace {
QWindow *windowOf(QGraphicsView *p_View)
{
    return p_View->window()->windowHandle();
}

QPoint inWindow(QGraphicsView *p_View, QPointF p_ScenePos)
{
    return p_View->viewport()->mapTo(p_View->window(), ViewMouse::toViewport(p_View, p_ScenePos));
}
} // namespace

namespace ViewMouse {
QPoint toViewport(QGraphicsView *p_View, QPointF p_ScenePos)
{
    return p_View->mapFromScene(p_ScenePos);
}

QPointF toScene(QGraphicsView *p_View, QPoint p_ViewportPos)
{
    return p_View->mapToScene(p_ViewportPos);
}

void press(QGraphicsView *p_View, QPointF p_ScenePos, Qt::MouseButton p_Button)
{
    QTest::mousePress(windowOf(p_View), p_Button, {}, inWindow(p_View, p_ScenePos));
}

void move(QGraphicsView *p_View, QPointF p_ScenePos)
{
    QTest::mouseMove(windowOf(p_View), inWindow(p_View, p_ScenePos));
}

void release(QGraphicsView *p_View, QPointF p_ScenePos, Qt::MouseButton p_Button)
{
    QTest::mouseRelease(windowOf(p_View), p_Button, {}, inWindow(p_View, p_ScenePos));
}

void drag(QGraphicsView *p_View, QPointF p_From, QPointF p_To, Qt::MouseButton p_Button)
{
    press(p_View, p_From, p_Button);
    constexpr int Steps = 4;
    for (int i = 1; i <= Steps; ++i)
        move(p_View, p_From + (p_To - p_From) * i / Steps);
    release(p_View, p_To, p_Button);
}
} // namespace ViewMouse
