#include "ownsettings.h"

#include <QCoreApplication>
#include <QSettings>
#include <QStandardPaths>

OwnSettings::OwnSettings()
{
    // Test mode keeps whatever else the toolkit stores away from the user's folders.
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName(QStringLiteral("Tessaron"));
    QCoreApplication::setApplicationName(QStringLiteral("Quillbay"));
    for (const QSettings::Format format : {QSettings::NativeFormat, QSettings::IniFormat})
        QSettings::setPath(format, QSettings::UserScope, m_Dir.path());
}
