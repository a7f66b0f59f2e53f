#include "notesource.h"

void NoteSource::setNotes(const QList<PreflightNote> &p_Notes)
{
    if (p_Notes == m_Notes)
        return;
    m_Notes = p_Notes;
    emit notesChanged();
}
