#include "zoomnote.h"

#include <QGraphicsScene>
#include <QGraphicsView>

namespace {
// Long enough to read, short enough not to linger once framing is done.
constexpr int ShownMs = 1500;
// Pixels between the note and the page or the preview's edges.
constexpr int Gap = 1;
} // namespace

ZoomNote::ZoomNote(QGraphicsView *p_View) : QLabel(p_View->viewport()), m_View(p_View)
{
    setObjectName(QStringLiteral("zoom_note"));
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setStyleSheet(QStringLiteral("QLabel { color: white; font-size: 10px; }"));
    hide();
    m_Hide.setSingleShot(true);
    m_Hide.setInterval(ShownMs);
    connect(&m_Hide, &QTimer::timeout, this, &QWidget::hide);
}

void ZoomNote::showBriefly(const QString &p_Text)
{
    setText(p_Text);
    adjustSize();
    const QRect area = m_View->viewport()->rect();
    const QRect page = m_View->mapFromScene(m_View->scene()->sceneRect()).boundingRect();
    const QRect above(area.left(), area.top(), area.width(), page.top() - area.top());
    const QRect beside(page.right() + 1, area.top(), area.right() - page.right(), area.height());
    const QRect below(area.left(), page.bottom() + 1, area.width(), area.bottom() - page.bottom());
    for (const QRect &room : {above, beside, below}) {
        if (room.width() - 2 * Gap >= width() && room.height() - 2 * Gap >= height()) {
            move(room.left() + Gap, room.top() + Gap);
            raise();
            show();
            m_Hide.start();
            return;
        }
    }
    hide();
}
