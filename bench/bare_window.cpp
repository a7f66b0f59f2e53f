// The floor for start-up: the toolkit alone showing an empty main window,
// built and ended the same way as startup_quillbay.

#include "firstpaint.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare"));
    // The size Quillbay's form opens at, so both paint the same area.
    window.resize(922, 659);
    FirstPaintQuit quit(&window);
    window.show();
    return app.exec();
}
