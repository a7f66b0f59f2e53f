#pragma once

#include <QByteArray>
#include <QFile>

// Bytes this process has handed to write() so far, its threads included, or
// -1 where the system does not count them. Header only: the benchmarks use it
// too, and they build without the tests' support library.
inline qint64 bytesWrittenSoFar()
{
    QFile io(QStringLiteral("/proc/self/io"));
    if (!io.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : io.readAll().split('\n'))
        if (line.startsWith("wchar:"))
            return line.mid(6).trimmed().toLongLong();
    return -1;
}
