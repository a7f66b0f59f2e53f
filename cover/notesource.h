#pragma once

#include "preflightchecks.h"

#include <QList>
#include <QObject>

// Notes for the preview's notes box from outside the cover's own checks,
// such as that the cover is not being kept for recovery. The box shows them
// after the cover's notes for as long as the source holds them.
class NoteSource : public QObject
{
    Q_OBJECT

public:
    using QObject::QObject;

    QList<PreflightNote> notes() const { return m_Notes; }
    void setNotes(const QList<PreflightNote> &p_Notes);

signals:
    void notesChanged();

private:
    QList<PreflightNote> m_Notes;
};
