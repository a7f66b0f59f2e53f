#include "windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QStyle>
#include <QWidget>

void fitIntoScreen(QWidget *p_Window)
{
    if (p_Window->isMaximized() || p_Window->isFullScreen())
        return;
    QScreen *screen = QGuiApplication::screenAt(p_Window->geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    // With no screen at all there is nothing to fit into.
    if (!screen)
        return;
    const QRect available = screen->availableGeometry();

    // Before its first show the window knows nothing of the frame that the
    // window manager will add; the style's idea of a window frame stands in.
    const QRect inner = p_Window->geometry();
    const QRect outer = p_Window->frameGeometry();
    QMargins frame(inner.left() - outer.left(), inner.top() - outer.top(),
                   outer.right() - inner.right(), outer.bottom() - inner.bottom());
    if (frame.isNull()) {
        const QStyle *style = p_Window->style();
        const int side = style->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        frame = QMargins(side, style->pixelMetric(QStyle::PM_TitleBarHeight), side, side);
    }

    const QRect room = available.marginsRemoved(frame);
    if (inner.width() <= room.width() && inner.height() <= room.height())
        return;
    QRect fitted(inner.topLeft(), inner.size().boundedTo(room.size()));
    fitted.moveLeft(qBound(room.left(), fitted.left(), room.right() - fitted.width() + 1));
    fitted.moveTop(qBound(room.top(), fitted.top(), room.bottom() - fitted.height() + 1));
    p_Window->setGeometry(fitted);
}
