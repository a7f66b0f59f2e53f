#include "startup.h"

#include "fileversion.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QIcon>
#include <QTime>

#include <cstdlib>

void setUpApplication()
{
    const QString version = applicationVersionText(QCoreApplication::applicationFilePath());
    srand(static_cast<unsigned>(QTime::currentTime().msec()));

    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));
    QCoreApplication::setApplicationVersion(version);
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaron"));
    QCoreApplication::setOrganizationDomain(QStringLiteral("tessaron.example"));

    QGuiApplication::setWindowIcon(QIcon(QStringLiteral("://images/main_icon.ico")));
    QFontDatabase::addApplicationFont(QStringLiteral("://fonts/fontawesome-webfont.ttf"));
}
