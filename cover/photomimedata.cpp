#include "photomimedata.h"

#include <QFileInfo>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

QString imageFileIn(const QMimeData *p_Data)
{
    const QList<QUrl> urls = p_Data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    const QString fileName = urls.first().toLocalFile();
    if (!QFileInfo(fileName).isFile() || QImageReader::imageFormat(fileName).isEmpty())
        return QString();
    return fileName;
}
