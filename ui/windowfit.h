#pragma once

class QWidget;

// Shrinks and moves a top-level window, frame included, into the available area
// of the screen it is on (or of the primary screen when it is on none), for a
// window size saved on a larger monitor than the one it opens on now. A
// maximised or full-screen window, and one whose size fits, are left alone.
void fitIntoScreen(QWidget *p_Window);
