#include "formscroll.h"

#include "windowfit.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScreen>
#include <QScrollBar>

FormScroll *FormScroll::whereTooShort(QWidget *p_Window, QWidget *p_Panel)
{
    const QScreen *screen = screenOf(p_Window);
    if (!screen)
        return nullptr;
    // The form's fonts come from the window's style sheet, so its size is
    // known only once that has been applied.
    p_Window->ensurePolished();
    const QMargins frame = frameOf(p_Window);
    const int needed = p_Window->minimumSizeHint().height() + frame.top() + frame.bottom();
    // A ninth kept free: at 1080 pixels, 960 for the window.
    if (needed <= screen->availableGeometry().height() * 8 / 9)
        return nullptr;

    auto *layout = qobject_cast<QBoxLayout *>(p_Panel->parentWidget()->layout());
    if (!layout)
        return nullptr;
    const int index = layout->indexOf(p_Panel);
    layout->removeWidget(p_Panel);
    auto *area = new FormScroll(p_Panel);
    layout->insertWidget(index, area);
    // The window's minimum follows now, not at its first show, so that the
    // window can be fitted to the screen before that.
    layout->activate();
    p_Window->layout()->invalidate();
    p_Window->layout()->activate();
    return area;
}

FormScroll::FormScroll(QWidget *p_Panel) : QScrollArea(p_Panel->parentWidget())
{
    setObjectName(QStringLiteral("form_scroll"));
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The panel keeps its width beside the scroll bar, as it does without one.
    setFixedWidth(p_Panel->sizeHint().width() + verticalScrollBar()->sizeHint().width());
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
    setWidgetResizable(true);
    // No stop of its own for Tab between the preview and the title field.
    setFocusPolicy(Qt::NoFocus);
    setWidget(p_Panel);
    // The light grey of the window shows around the panel, as without the area.
    viewport()->setAutoFillBackground(false);
    connect(qApp, SIGNAL(focusChanged(QWidget *, QWidget *)), this,
            SLOT(showFocus(QWidget *, QWidget *)));
}

// The whole control, with the layout's margin around it: ensureWidgetVisible()
// would show no more of a field than its text cursor.
void FormScroll::showFocus(QWidget *, QWidget *p_Now)
{
    if (!p_Now || !widget()->isAncestorOf(p_Now))
        return;
    const QRect control(p_Now->mapTo(widget(), QPoint()), p_Now->size());
    const int margin = widget()->layout()->contentsMargins().top();
    ensureVisible(control.center().x(), control.center().y(), control.width() / 2 + margin,
                  control.height() / 2 + margin);
}
