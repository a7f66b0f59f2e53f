#pragma once

#include <QByteArray>
#include <QString>

// A file from anyone, read whole into memory: only a regular file is read
// (a pipe would block for ever, a device never ends), and never more than
// the caller's limit, checked on the open file itself before any byte is read.
struct FileBytes
{
    enum Fault { None, Missing, Folder, NotRegular, TooLarge, Unreadable };
    QByteArray bytes;
    Fault fault = None;
};

FileBytes readFileBytes(const QString &p_FileName, qint64 p_MaxBytes);
