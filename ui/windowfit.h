#pragma once

#include <QMargins>

class QScreen;
class QWidget;

// Shrinks and moves a top-level window, frame included, into the available area
// of the screen it is on (or of the primary screen when it is on none), for a
// window size saved on a larger monitor than the one it opens on now, or a
// first start on a screen smaller than the window. A maximised or full-screen
// window, and one whose size fits, are left alone.
void fitIntoScreen(QWidget *p_Window);

// The screen a top-level window is on, or the primary screen when it is on
// none; null when there is no screen at all.
QScreen *screenOf(const QWidget *p_Window);

// The frame the window manager puts around a top-level window; before the
// first show, when the window knows nothing of it yet, the style's idea of a
// window frame.
QMargins frameOf(const QWidget *p_Window);
