// Quillbay's start-up, as app/main.cpp takes it, ending at the main
// window's first paint. The version note is not linked in here, so the
// version reader walks the file and falls back to its default text, which
// costs the same reads as finding the note.

#include "applicationattributes.h"
#include "firstpaint.h"
#include "mainwindow.h"
#include "startup.h"
#include "translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    setApplicationAttributes();
    QApplication app(argc, argv);
    setUpApplication();
    const Translations translations(QLocale::system());

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.fitToScreen();
    FirstPaintQuit quit(&window);
    window.show();
    return app.exec();
}
