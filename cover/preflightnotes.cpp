#include "preflightnotes.h"

#include "notesource.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QScopedValueRollback>
#include <QToolTip>
#include <QVBoxLayout>

namespace {
// Pixels between the box and the page or the preview's edges.
constexpr int Gap = 3;
// Tooltip lines end before this many pixels, a width that reads comfortably
// and stays well inside the window.
constexpr int TooltipWidth = 360;

const char NotesStyle[] = "PreflightNotes { background-color: rgba(255, 243, 205, 235);"
                          " border: 1px solid #b7791f; border-radius: 4px; }"
                          " PreflightNotes:focus { border-color: #0b57d0; }"
                          " QLabel { color: #5f370e; font-size: 12px; }";

// Breaks p_Text into lines at spaces so that a tooltip is no wider than
// TooltipWidth; a plain text tooltip is otherwise one line as long as its text.
QString wrapped(const QString &p_Text)
{
    const QFontMetrics metrics(QToolTip::font());
    QStringList lines;
    for (const QString &paragraph : p_Text.split(QLatin1Char('\n'))) {
        QString line;
        for (const QString &word : paragraph.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
            const QString longer = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
            if (!line.isEmpty() && metrics.horizontalAdvance(longer) > TooltipWidth) {
                lines.append(line);
                line = word;
            } else {
                line = longer;
            }
        }
        lines.append(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Whether p_Size fits in p_Room with the gap all round.
bool fits(QSize p_Size, const QRect &p_Room)
{
    return p_Room.width() - 2 * Gap >= p_Size.width() &&
           p_Room.height() - 2 * Gap >= p_Size.height();
}
} // namespace

PreflightNotes::PreflightNotes(QPosterView *p_View)
    : QWidget(p_View->viewport()), m_View(p_View), m_Layout(new QVBoxLayout(this)),
      m_Badge(new QLabel(this))
{
    setObjectName(QStringLiteral("preflight_notes"));
    setAttribute(Qt::WA_StyledBackground);
    setStyleSheet(QLatin1String(NotesStyle));
    setAccessibleName(tr("Preflight notes"));
    // Reached by Tab after the preview, so that the keyboard opens the badge too.
    setFocusPolicy(Qt::TabFocus);
    m_Badge->setObjectName(QStringLiteral("preflight_badge"));
    m_Layout->setSpacing(2);
    m_Layout->addWidget(m_Badge);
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

bool PreflightNotes::isCollapsed() const
{
    return !m_Badge->isHidden();
}

bool PreflightNotes::event(QEvent *p_Event)
{
    const bool wasOpened = isOpened();
    switch (p_Event->type()) {
    case QEvent::Enter:
    case QEvent::Leave:
        // Showing and hiding the labels under the mouse sends enter and leave
        // events of their own, which are no move of the mouse.
        if (!m_Placing)
            m_Hovered = p_Event->type() == QEvent::Enter;
        break;
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        m_Focused = p_Event->type() == QEvent::FocusIn;
        break;
    default:
        break;
    }
    if (isOpened() != wasOpened)
        place();
    return QWidget::event(p_Event);
}

bool PreflightNotes::isOpened() const
{
    return m_Hovered || m_Focused;
}

bool PreflightNotes::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    if (p_Event->type() == QEvent::Paint)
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
    qDeleteAll(m_Labels);
    m_Labels.clear();
    QStringList texts;
    for (const PreflightNote &note : notes) {
        auto *label = new QLabel(note.text, this);
        label->setTextFormat(Qt::PlainText);
        label->setToolTip(wrapped(note.explanation));
        m_Layout->addWidget(label);
        m_Labels.append(label);
        texts.append(note.text);
    }
    setAccessibleDescription(texts.join(QLatin1Char('\n')));
    place();
    setVisible(!notes.isEmpty());
}

void PreflightNotes::showForm(Form p_Form)
{
    const bool list = p_Form == Form::List;
    m_Badge->setText(p_Form == Form::Badge ? QStringLiteral("\u26A0 %1").arg(m_Labels.size())
                                           : QStringLiteral("\u26A0"));
    m_Badge->setVisible(!list);
    for (QLabel *label : qAsConst(m_Labels))
        label->setVisible(list);
    if (list)
        m_Layout->setContentsMargins(4, 2, 4, 2);
    else
        m_Layout->setContentsMargins(2, 1, 2, 1);
    m_Layout->activate();
    adjustSize();
}

// The margin beside the page, where the page fills the height, or below it,
// where it fills the width; the list where it fits, else the badge with the
// number of notes, else the badge's glyph alone. Opened under the mouse or by
// the keyboard's focus, the list grows from the badge's corner over the page,
// for as long as the user asks for it.
void PreflightNotes::place()
{
    const QScopedValueRollback<bool> placing(m_Placing, true);
    const QRect area = m_View->viewport()->rect();
    const QRect page = m_View->mapFromScene(m_View->scene()->sceneRect()).boundingRect();
    const QRect beside(page.right() + 1, area.top(), area.right() - page.right(), area.height());
    const QRect below(area.left(), page.bottom() + 1, area.width(), area.bottom() - page.bottom());
    const auto moveToCorner = [this](const QRect &p_Room) {
        move(p_Room.right() + 1 - Gap - width(), p_Room.bottom() + 1 - Gap - height());
    };

    if (isOpened() && isCollapsed()) {
        const QPoint corner = geometry().bottomRight();
        showForm(Form::List);
        move(qMax(area.left(), corner.x() - width() + 1),
             qMax(area.top(), corner.y() - height() + 1));
        return;
    }
    if (isOpened())
        return;
    for (const Form form : {Form::List, Form::Badge, Form::Glyph}) {
        showForm(form);
        for (const QRect &room : {beside, below}) {
            if (fits(size(), room)) {
                moveToCorner(room);
                return;
            }
        }
    }
    // A preview shaped like the page has no margin to speak of.
    moveToCorner(area);
}
