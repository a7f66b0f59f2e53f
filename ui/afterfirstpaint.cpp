#include "afterfirstpaint.h"

#include <QEvent>
#include <QWidget>

namespace {
class FirstPaintWatch : public QObject
{
public:
    FirstPaintWatch(QWidget *p_Window, std::function<void()> p_Work)
        : QObject(p_Window), m_Work(std::move(p_Work))
    {
        p_Window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override
    {
        if (p_Event->type() == QEvent::Paint) {
            p_Watched->removeEventFilter(this);
            // Queued: the paint and the flush of its frame come first.
            QMetaObject::invokeMethod(
                this,
                [this] {
                    m_Work();
                    deleteLater();
                },
                Qt::QueuedConnection);
        }
        return QObject::eventFilter(p_Watched, p_Event);
    }

private:
    std::function<void()> m_Work;
};
} // namespace

void afterFirstPaint(QWidget *p_Window, std::function<void()> p_Work)
{
    new FirstPaintWatch(p_Window, std::move(p_Work));
}
