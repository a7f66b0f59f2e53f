#include "startup.h"

#include "fileversion.h"
#include "lazyicon.h"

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

    QList<SizedIconFile> icons;
    for (int side : {256, 128, 96, 64, 48, 32, 24, 16})
        icons.append({QSize(side, side), QStringLiteral(":/icons/%1.png").arg(side)});
    QGuiApplication::setWindowIcon(lazilyDecodedIcon(icons));
    QFontDatabase::addApplicationFont(QStringLiteral("://fonts/fontawesome-webfont.ttf"));
}
