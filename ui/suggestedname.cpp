#include "suggestedname.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

QString suggestedFileName(const QString &p_CoverFileName, const QString &p_Title,
                          const QString &p_Suffix)
{
    const QString suffix = QLatin1Char('.') + p_Suffix;
    if (!p_CoverFileName.isEmpty()) {
        const QFileInfo cover(p_CoverFileName);
        return QDir(cover.path()).filePath(cover.completeBaseName() + suffix);
    }
    // Characters that no file system takes are left out.
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = QString(p_Title).remove(unsafe).simplified();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QCoreApplication::translate("MainWindow", "Cover");
    return name + suffix;
}
