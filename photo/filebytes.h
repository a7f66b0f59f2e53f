#pragma once

#include <QByteArray>
#include <QString>

// A file from anyone, read into memory: only a regular file is read (a pipe
// would block for ever, a device never ends), and never more than the
// caller's limit, checked on the open file itself before any byte is read.
struct FileBytes
{
    enum Fault
    {
        None,
        Missing,
        Folder,
        NotRegular,
        TooLarge,
        Unreadable
    };
    QByteArray bytes;
    Fault fault = None;
};

// The whole file; a file larger than p_MaxBytes is refused unread.
FileBytes readFileBytes(const QString &p_FileName, qint64 p_MaxBytes);
// At most the first p_MaxBytes of the file, whatever its size: enough to
// tell what kind of file it is.
FileBytes readFileHead(const QString &p_FileName, qint64 p_MaxBytes);
