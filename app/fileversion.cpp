#include "fileversion.h"

#include <QDir>
#include <QString>
#include <QStringList>

#include <string>

QString applicationVersionText(const QString &p_FilePath)
{
    // Qt paths use forward slashes, but the Windows version functions load
    // the file through LoadLibraryEx, which wants backslashes.
    const std::wstring path = QDir::toNativeSeparators(p_FilePath).toStdWString();
    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    unsigned revision = 0;
    if (!readFileVersion(path.c_str(), major, minor, build, revision))
        return QStringLiteral("1.0.0.0");
    return QStringList{QString::number(major, 10), QString::number(minor, 10),
                       QString::number(build, 10), QString::number(revision, 10)}
        .join(QLatin1Char('.'));
}
