#pragma once

namespace Ui {
class MainWindow;
}
class QWidget;

// The form used from the keyboard: focus starts in the title field, Tab goes
// through the form as it reads (each field, then its colour and font buttons,
// row by row; then the four output buttons, then the preview and its notes)
// and leaves the body text instead of typing a tab there, and the tool button
// that has the focus is marked, as are the preview and the body text. Call
// once the form is built and the preview is in place.
void setUpKeyboardFocus(QWidget *p_Window, Ui::MainWindow &p_Form, QWidget *p_Preview);
