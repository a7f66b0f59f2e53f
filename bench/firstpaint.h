#pragma once

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>

#include <chrono>
#include <cstdio>
#include <cstdlib>

// Ends a start-up probe once its window has painted for the first time.
// The moment goes to standard output as steady-clock nanoseconds, the clock
// bench_startup read just before it started the process. It is taken from a
// queued call, so the whole first paint pass, children and flush included,
// is done by then.
class FirstPaintQuit : public QObject
{
public:
    explicit FirstPaintQuit(QObject *p_Window)
    {
        p_Window->installEventFilter(this);
        // A window that never paints must not hang the benchmark run.
        QTimer::singleShot(30000, [] { std::_Exit(3); });
    }

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override
    {
        if (p_Event->type() == QEvent::Paint && !m_Painted) {
            m_Painted = true;
            QMetaObject::invokeMethod(
                this,
                [] {
                    const auto now = std::chrono::steady_clock::now().time_since_epoch();
                    std::printf(
                        "first_paint_ns %lld\n",
                        static_cast<long long>(
                            std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
                    std::fflush(stdout);
                    QCoreApplication::quit();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(p_Watched, p_Event);
    }

private:
    bool m_Painted = false;
};
