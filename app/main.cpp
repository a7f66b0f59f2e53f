#include "fileversion.h"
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

    // Set before the window exists: its settings are found by these names.
    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationVersion(version);
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaron"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tessaron.example"));

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral("://images/main_icon.ico")));
    // Registered before the window is built: the tool buttons' captions are its glyphs.
    QFontDatabase::addApplicationFont(QStringLiteral("://fonts/fontawesome-webfont.ttf"));

    MainWindow window;
    window.setWindowTitle(QCoreApplication::applicationName());
    window.show();
    return app.exec();
}
