#include "benchsupport.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

QString benchFixture(const char *p_Name)
{
    const QString folder = qEnvironmentVariable("QUILLBAY_BENCH_FIXTURES");
    const QString path = QDir(folder).filePath(QString::fromLatin1(p_Name));
    if (folder.isEmpty() || !QFileInfo(path).isFile()) {
        std::fprintf(stderr,
                     "fixture %s not found; set QUILLBAY_BENCH_FIXTURES (scripts/bench does)\n",
                     p_Name);
        std::exit(2);
    }
    return path;
}

namespace {
// A "VmXXX:   1234 kB" line of /proc/self/status, in bytes; -1 when absent.
qint64 statusBytes(const char *p_Key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray key = QByteArray(p_Key) + ':';
    for (const QByteArray &line : status.readAll().split('\n')) {
        if (line.startsWith(key)) {
            const QList<QByteArray> fields = line.mid(key.size()).simplified().split(' ');
            return fields.value(0).toLongLong() * 1024;
        }
    }
    return -1;
}
} // namespace

qint64 residentBytes()
{
    return statusBytes("VmRSS");
}

qint64 peakResidentBytes()
{
    return statusBytes("VmHWM");
}

bool resetPeakResident()
{
    // "5" resets the peak resident set size (Linux 4.0 and later).
    QFile clearRefs(QStringLiteral("/proc/self/clear_refs"));
    return clearRefs.open(QIODevice::WriteOnly) && clearRefs.write("5") == 1;
}

void settleEvents()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
