#include "photomimedata.h"

#include "filebytes.h"

#include <QBuffer>
#include <QImageReader>
#include <QMimeData>
#include <QUrl>

namespace {
// Enough of a file for every image format's reader to tell its own.
constexpr qint64 ImageHeadBytes = 4096;
} // namespace

QString localFileIn(const QMimeData *p_Data)
{
    const QList<QUrl> urls = p_Data->urls();
    if (urls.size() != 1 || !urls.first().isLocalFile())
        return QString();
    return urls.first().toLocalFile();
}

QString imageFileIn(const QMimeData *p_Data)
{
    const QString fileName = localFileIn(p_Data);
    if (fileName.isEmpty())
        return QString();
    // Told from the first bytes of one open file, as every file is read: a
    // path looked at and then opened again by name may be another file by
    // then, and a pipe put in its place would hold the window.
    FileBytes head = readFileHead(fileName, ImageHeadBytes);
    if (head.fault != FileBytes::None)
        return QString();
    QBuffer buffer(&head.bytes);
    buffer.open(QIODevice::ReadOnly);
    return QImageReader::imageFormat(&buffer).isEmpty() ? QString() : fileName;
}
