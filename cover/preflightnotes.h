#pragma once

#include "preflightchecks.h"

#include <QPointer>
#include <QTimer>
#include <QWidget>

class NoteSource;
class QPosterView;
class QVBoxLayout;

// The preflight notes of the view's cover, in a small box over the bottom-right
// corner of the preview. The box is a widget over the view, never an item of
// the scene, so no print or export shows it. It follows every change of the
// scene, whatever made it, and is hidden while there is nothing to say. Mouse
// presses, drags and drops pass through it to the cover; only hovering stays,
// for each note's tooltip.
class PreflightNotes : public QWidget
{
    Q_OBJECT

public:
    explicit PreflightNotes(QPosterView *p_View);

    // Shows p_Source's notes too, after the cover's own, as they change.
    void addSource(NoteSource *p_Source);

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

private slots:
    void refresh();

private:
    void placeInCorner();

    QPosterView *m_View;
    QVBoxLayout *m_Layout;
    QList<PreflightNote> m_Notes;
    QList<QPointer<NoteSource>> m_Sources;
    QTimer m_Refresh;
};
