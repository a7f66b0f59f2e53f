#include "photoloading.h"

#include "busycursor.h"
#include "plainprogress.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QFileInfo>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
PhotoLoading &photoLoading()
{
    static PhotoLoading loading;
    return loading;
}

// One load, shared by the thread that runs it and the interface thread that
// waits for it; whichever lets go last frees it, so a load the window has
// given up on finishes without anything to touch but this.
class PendingPhoto : public QObject
{
    Q_OBJECT

public:
    void finish(LoadedPhoto p_Photo)
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Photo = std::move(p_Photo);
            m_Done = true;
        }
        m_Finished.notify_all();
        emit finished();
    }

    bool waitFor(int p_Ms)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        return m_Finished.wait_for(lock, std::chrono::milliseconds(p_Ms),
                                   [this] { return m_Done; });
    }

    bool isDone()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Done;
    }

    LoadedPhoto take()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return std::move(m_Photo);
    }

signals:
    void finished();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    bool m_Done = false;
    LoadedPhoto m_Photo;
};

std::shared_ptr<PendingPhoto> startLoad(const QString &p_FileName)
{
    // Deleted on the interface thread, where it lives, whoever lets go last.
    std::shared_ptr<PendingPhoto> pending(new PendingPhoto, [](PendingPhoto *p_Pending) {
        if (p_Pending->thread() == QThread::currentThread())
            delete p_Pending;
        else
            p_Pending->deleteLater();
    });
    // The application waits for the pool's threads before it ends, so a load
    // given up on never runs on into the program's teardown.
    QThreadPool::globalInstance()->start(
        [pending, load = photoLoading().load, p_FileName] { pending->finish(load(p_FileName)); });
    return pending;
}

QProgressDialog *showProgress(const QString &p_FileName, QWidget *p_Window)
{
    QProgressDialog *progress = plainProgressDialog(
        p_Window, QCoreApplication::translate("PhotoLoading", "Opening the photo"),
        QCoreApplication::translate("PhotoLoading", "Opening the photo \"%1\"...")
            .arg(QFileInfo(p_FileName).fileName()));
    // A file's read and decoding cannot say how far they are.
    progress->setRange(0, 0);
    progress->show();
    return progress;
}
} // namespace

void setPhotoLoading(PhotoLoading p_Loading)
{
    photoLoading() = std::move(p_Loading);
}

std::optional<LoadedPhoto> openPhotoFile(const QString &p_FileName, QWidget *p_Window)
{
    const int quietMs = photoLoading().quietMs;
    const int progressMs = photoLoading().progressMs;
    const QPointer<QWidget> window = p_Window;
    std::optional<BusyCursor> busy(std::in_place);
    const std::shared_ptr<PendingPhoto> pending = startLoad(p_FileName);
    if (pending->waitFor(quietMs))
        return pending->take();

    QEventLoop loop;
    QObject::connect(pending.get(), &PendingPhoto::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer showing;
    showing.setSingleShot(true);
    QObject::connect(&showing, &QTimer::timeout, &loop, &QEventLoop::quit);
    showing.start(qMax(0, progressMs - quietMs));
    // Input waits, as it would for an open that kept the interface thread;
    // it reaches the window once the photo is placed, or is refused by the
    // progress once that shows.
    if (!pending->isDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (pending->isDone())
        return pending->take();
    // The program is quitting, or the window has gone.
    if (showing.isActive() || (p_Window && window.isNull()))
        return std::nullopt;

    busy.reset();
    QPointer<QProgressDialog> progress = showProgress(p_FileName, p_Window);
    bool cancelled = false;
    const auto cancel = [&cancelled, &loop] {
        cancelled = true;
        loop.quit();
    };
    QObject::connect(progress, &QProgressDialog::canceled, &loop, cancel);
    // Escape reaching the dialog itself rather than its Cancel shortcut
    // closes it without a word; it is a cancel all the same.
    QObject::connect(progress, &QDialog::rejected, &loop, cancel);
    // The window, and the progress with it, may be closed for good meanwhile.
    QObject::connect(progress, &QObject::destroyed, &loop, &QEventLoop::quit);
    if (!pending->isDone())
        loop.exec();
    const bool gone = progress.isNull();
    delete progress.data();
    if (cancelled || gone || !pending->isDone())
        return std::nullopt;
    return pending->take();
}

#include "photoloading.moc"
