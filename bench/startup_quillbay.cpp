// Quillbay's start-up, step for step as app/main.cpp takes it, ending at the
// main window's first paint. The version note is not linked in here, so the
// version reader walks the file and falls back to its default text, which
// costs the same reads as finding the note.

#include "fileversion.h"
#include "firstpaint.h"
#include "mainwindow.h"

#include <QApplication>
#include <QFontDatabase>
#include <QIcon>
#include <QTime>

#include <cstdlib>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);

    const QString version = applicationVersionText(QCoreApplication::applicationFilePath());
    srand(static_cast<unsigned>(QTime::currentTime().msec()));

    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationVersion(version);
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaron"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tessaron.example"));

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral("://images/main_icon.ico")));
    QFontDatabase::addApplicationFont(QStringLiteral("://fonts/fontawesome-webfont.ttf"));

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    FirstPaintQuit quit(&window);
    window.show();
    return app.exec();
}
