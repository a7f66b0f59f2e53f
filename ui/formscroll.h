#pragma once

#include <QScrollArea>

// The editing form's panel, scrolled, on a screen too short for the whole
// form: the window can then be made as short as the screen allows and every
// control is still reached, by the scroll bar or the wheel. The control that
// takes the focus, by Tab or otherwise, is scrolled whole into view.
class FormScroll : public QScrollArea
{
    Q_OBJECT

public:
    // On a screen too short for p_Window with p_Panel in it whole, puts
    // p_Panel in a scroll area in its place and returns the area; on a screen
    // that holds the form, changes nothing and returns null. The window's
    // title bar counts, and a ninth of the screen's available height is kept
    // free for a task bar that the available area may not count.
    static FormScroll *whereTooShort(QWidget *p_Window, QWidget *p_Panel);

private slots:
    void showFocus(QWidget *p_Old, QWidget *p_Now);

private:
    explicit FormScroll(QWidget *p_Panel);
};
