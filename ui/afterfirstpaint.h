#pragma once

#include <functional>

class QWidget;

// Runs p_Work once p_Window has painted for the first time and that frame
// has gone to the screen, so that set-up which the first frame does not show
// (asking another program for the clipboard's contents, for one) does not
// hold the window up. A window that is never shown never runs it.
void afterFirstPaint(QWidget *p_Window, std::function<void()> p_Work);
