#pragma once

#include "preflightchecks.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class NoteSource;
class QLabel;
class QPosterView;
class QVBoxLayout;

// The preflight notes of the view's cover, in a small box in the preview's
// grey margin beside or below the page, so that it never hides the cover.
// Where the margin has no room for the list, the box shrinks to a badge with
// the number of notes in the margin's corner, and opens while the mouse is on
// it or while it has the keyboard's focus (Tab after the preview). The box is a widget over the
// view, never an item of the scene, so no print or export shows it. It follows every change of the
// scene, whatever made it, and is hidden while there is nothing to say. Mouse presses, drags and
// drops pass through it to the cover; only hovering stays, for each note's tooltip.
class PreflightNotes : public QWidget
{
    Q_OBJECT

public:
    explicit PreflightNotes(QPosterView *p_View);

    // Shows p_Source's notes too, after the cover's own, as they change.
    void addSource(NoteSource *p_Source);

    // Whether the box shows only the badge for now.
    bool isCollapsed() const;

    // Places the box anew beside the page. The view calls it once it has
    // fitted the page to its new size: the viewport's own resize comes
    // before that, while the page still lies where it was.
    void place();

protected:
    bool event(QEvent *p_Event) override;
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

private slots:
    void refresh();

private:
    enum class Form
    {
        List,
        Badge,
        Glyph,
    };

    bool isOpened() const;
    void showForm(Form p_Form);

    // First, since making the layout and the badge below sends this widget
    // events that read them.
    bool m_Hovered = false;
    bool m_Focused = false;
    bool m_Placing = false;
    QPosterView *m_View;
    QVBoxLayout *m_Layout;
    QLabel *m_Badge;
    QList<QLabel *> m_Labels;
    QList<PreflightNote> m_Notes;
    QList<QPointer<NoteSource>> m_Sources;
    QTimer m_Refresh;
};
