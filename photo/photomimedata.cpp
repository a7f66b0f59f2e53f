#include "photomimedata.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

QString localFileIn(const QMimeData *p_Data)
{
    const QList<QUrl> urls = p_Data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString fileName = urls.first().toLocalFile();
    return QFileInfo(fileName).isFile() ? fileName : QString();
}

QString imageFileIn(const QMimeData *p_Data)
{
    const QString fileName = localFileIn(p_Data);
    if (fileName.isEmpty() || QImageReader::imageFormat(fileName).isEmpty())
        return QString();
    return fileName;
}
