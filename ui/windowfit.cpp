#include "windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

QScreen *screenOf(const QWidget *p_Window)
{
    QScreen *screen = QGuiApplication::screenAt(p_Window->geometry().center());
    return screen ? screen : QGuiApplication::primaryScreen();
}

QMargins frameOf(const QWidget *p_Window)
{
    const QRect inner = p_Window->geometry();
    const QRect outer = p_Window->frameGeometry();
    const QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (!frame.isNull())
        return frame;
    const QStyle *style = p_Window->style();
    const int side = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
    return QMargins(side, style->pixelMetric(QStyle::PM_TitleBarHeight), side, side);
}

void fitIntoScreen(QWidget *p_Window)
{
    if (p_Window->isMaximized() || p_Window->isFullScreen())
        return;
    const QScreen *screen = screenOf(p_Window);
    // With no screen at all there is nothing to fit into.
    if (!screen)
        return;

    const QRect available = screen->availableGeometry();
    const QMargins frame = frameOf(p_Window);
    const QRect room = available.marginsRemoved(frame);
    const QRect inner = p_Window->geometry();
    if (inner.width() <= room.width() && inner.height() <= room.height())
        return;
    QRect fitted(inner.topLeft(), inner.size().boundedTo(room.size()));
    // A window never placed, as at the first start, goes in the middle. Its
    // frame is placed there, as move() places a window's frame, so that a
    // frame smaller than the style's idea of it cannot push it off the screen.
    if (!p_Window->testAttribute(Qt::WA_Moved)) {
        p_Window->resize(fitted.size());
        const QSize outer = fitted.size().grownBy(frame);
        p_Window->move(
            QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, outer, available).topLeft());
        return;
    }
    fitted.moveLeft(qBound(room.left(), fitted.left(), room.right() - fitted.width() + 1));
    fitted.moveTop(qBound(room.top(), fitted.top(), room.bottom() - fitted.height() + 1));
    p_Window->setGeometry(fitted);
}
