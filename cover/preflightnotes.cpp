#include "preflightnotes.h"

#include "notesource.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QEvent>
#include <QLabel>
#include <QVBoxLayout>

namespace {
// Pixels between the box and the preview's edges.
constexpr int CornerGap = 8;

const char NotesStyle[] = "PreflightNotes { background-color: rgba(255, 243, 205, 235);"
                          " border: 1px solid #b7791f; border-radius: 4px; }"
                          " QLabel { color: #5f370e; font-size: 12px; }";
} // namespace

PreflightNotes::PreflightNotes(QPosterView *p_View)
    : QWidget(p_View->viewport()), m_View(p_View), m_Layout(new QVBoxLayout(this))
{
    setObjectName(QStringLiteral("preflight_notes"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(NotesStyle));
    m_Layout->setContentsMargins(8, 5, 8, 5);
    m_Layout->setSpacing(2);
    hide();

    // Whatever changed the cover shows in the preview, so a paint is when to
    // look again. The scene's own change signal would do as well, but while
    // anything listens to it the scene repaints moved items by their own
    // bounds only, without their children, and leaves trails.
    m_Refresh.setSingleShot(true);
    m_Refresh.setInterval(0);
    connect(&m_Refresh, SIGNAL(timeout()), this, SLOT(refresh()));
    p_View->viewport()->installEventFilter(this);
    refresh();
}

bool PreflightNotes::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    if (p_Event->type() == QEvent::Resize)
        placeInCorner();
    else if (p_Event->type() == QEvent::Paint)
        m_Refresh.start();
    return QWidget::eventFilter(p_Watched, p_Event);
}

void PreflightNotes::addSource(NoteSource *p_Source)
{
    m_Sources.append(p_Source);
    connect(p_Source, SIGNAL(notesChanged()), this, SLOT(refresh()));
    refresh();
}

void PreflightNotes::refresh()
{
    QList<PreflightNote> notes = preflightNotes(m_View->scene());
    for (const QPointer<NoteSource> &source : qAsConst(m_Sources))
        if (source)
            notes += source->notes();
    if (notes == m_Notes)
        return;
    m_Notes = notes;

    // Rebuilt hidden, so that showing the box shows its new labels at once and
    // its size takes them all in.
    hide();
    while (QLayoutItem *item = m_Layout->takeAt(0)) {
        delete item->widget();
        delete item;
    }
    for (const PreflightNote &note : notes) {
        auto *label = new QLabel(note.text, this);
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(note.explanation);
        m_Layout->addWidget(label);
    }
    setVisible(!notes.isEmpty());
    adjustSize();
    placeInCorner();
}

void PreflightNotes::placeInCorner()
{
    const QSize area = m_View->viewport()->size();
    move(area.width() - width() - CornerGap, area.height() - height() - CornerGap);
}
