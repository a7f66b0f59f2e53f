#include "mainwindow.h"

#include "formscroll.h"
#include "ui_mainwindow.h"
#include "windowfit.h"

void MainWindow::fitToScreen()
{
    // First, so that the window may then be as short as the screen.
    FormScroll::whereTooShort(this, ui->widget);
    fitIntoScreen(this);
}
