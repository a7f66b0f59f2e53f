#include "offthread.h"

#include "busycursor.h"
#include "plainprogress.h"

#include <QEventLoop>
#include <QPointer>
#include <QProgressDialog>
#include <QThread>
#include <QThreadPool>
#include <QTimer>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <optional>

namespace {
// One piece of work, shared by the thread that runs it and the interface
// thread that waits for it; whichever lets go last frees it, so work the
// window has given up on finishes without anything to touch but this.
class PendingWork : public QObject
{
    Q_OBJECT

public:
    void finish()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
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

    // Once true, whatever the work made is there to take.
    bool isDone()
    {
        std::lock_guard<std::mutex> lock(m_Mutex);
        return m_Done;
    }

signals:
    void finished();

private:
    std::mutex m_Mutex;
    std::condition_variable m_Finished;
    bool m_Done = false;
};

std::shared_ptr<PendingWork> start(const std::function<void()> &p_Work)
{
    // Deleted on the interface thread, where it lives, whoever lets go last.
    std::shared_ptr<PendingWork> pending(new PendingWork, [](PendingWork *p_Pending) {
        if (p_Pending->thread() == QThread::currentThread())
            delete p_Pending;
        else
            p_Pending->deleteLater();
    });
    // The application waits for the pool's threads before it ends, so work
    // given up on never runs on into the program's teardown.
    QThreadPool::globalInstance()->start([pending, p_Work] {
        p_Work();
        pending->finish();
    });
    return pending;
}
} // namespace

bool runOffThread(const std::function<void()> &p_Work, const QString &p_Title,
                  const QString &p_Text, QWidget *p_Window, const OffThreadWait &p_Wait)
{
    const QPointer<QWidget> window = p_Window;
    std::optional<BusyCursor> busy(std::in_place);
    const std::shared_ptr<PendingWork> pending = start(p_Work);
    if (pending->waitFor(p_Wait.quietMs))
        return true;

    QEventLoop loop;
    QObject::connect(pending.get(), &PendingWork::finished, &loop, &QEventLoop::quit,
                     Qt::QueuedConnection);
    QTimer showing;
    showing.setSingleShot(true);
    QObject::connect(&showing, &QTimer::timeout, &loop, &QEventLoop::quit);
    showing.start(qMax(0, p_Wait.progressMs - p_Wait.quietMs));
    // Input waits, as it would for work that kept the interface thread; it
    // reaches the window once the work is done, or is refused by the
    // progress once that shows.
    if (!pending->isDone())
        loop.exec(QEventLoop::ExcludeUserInputEvents);
    if (pending->isDone())
        return true;
    // The program is quitting, or the window has gone.
    if (showing.isActive() || (p_Window && window.isNull()))
        return false;

    busy.reset();
    QPointer<QProgressDialog> progress = plainProgressDialog(p_Window, p_Title, p_Text);
    // A file's read and decoding cannot say how far they are.
    progress->setRange(0, 0);
    progress->show();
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
    return !cancelled && !gone && pending->isDone();
}

#include "offthread.moc"
