#include "benchsupport.h"

#include "graphicsphotoitem.h"
#include "qposterscene.h"

#include <QCoreApplication>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <QWindow>

#include <benchmark/benchmark.h>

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

QString benchPhotoInSeries(int p_Number)
{
    return benchFixture(
        qPrintable(QStringLiteral("photo-%1.jpg").arg(p_Number, 2, 10, QLatin1Char('0'))));
}

GraphicsPhotoItem *photoItemOf(QPosterScene *p_Scene)
{
    for (QGraphicsItem *item : p_Scene->items()) {
        if (auto *photo = dynamic_cast<GraphicsPhotoItem *>(item))
            return photo;
    }
    return nullptr;
}

bool openedPhoto(benchmark::State &p_State, QPosterScene *p_Scene, const QString &p_Photo,
                 QSize p_Size)
{
    QString reason;
    const QMetaObject::Connection refusal = QObject::connect(
        p_Scene, &QPosterScene::photoNotOpened,
        [&reason](const QString &, const QString &p_Reason) { reason = p_Reason; });
    p_Scene->openPhoto(p_Photo);
    QObject::disconnect(refusal);

    const GraphicsPhotoItem *photo = photoItemOf(p_Scene);
    const QSize shown = photo ? photo->pixmap().size() : QSize();
    if (reason.isEmpty() && shown == p_Size)
        return true;
    const QString error = !reason.isEmpty()
                              ? QStringLiteral("%1 was refused: %2").arg(p_Photo, reason)
                              : QStringLiteral("%1 shows at %2 x %3, not %4 x %5")
                                    .arg(p_Photo)
                                    .arg(shown.width())
                                    .arg(shown.height())
                                    .arg(p_Size.width())
                                    .arg(p_Size.height());
    p_State.SkipWithError(error.toLocal8Bit().constData());
    return false;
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

bool exposed(QWidget *p_Widget)
{
    const QWindow *window = p_Widget->windowHandle();
    return window && window->isExposed();
}

void settleEvents()
{
    for (int pass = 0; pass < 3; ++pass) {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    }
}
