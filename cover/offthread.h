#pragma once

#include <QString>

#include <functional>

class QWidget;

// How work on one of the user's files is waited for from the window.
struct OffThreadWait
{
    // Waited for as an open always was, with the busy cursor and no events
    // handled: nearly every file is open by then, and nothing can happen
    // to the cover meanwhile.
    int quietMs = 400;
    // From the start of the work until its progress shows. Until then the
    // window repaints but takes no input; a dialog that flashes up and away
    // would only startle.
    int progressMs = 1000;
};

// Runs p_Work on a thread of the global pool and waits for it. Work that
// takes a while shows its progress over p_Window (the whole program when
// null), modal, titled p_Title, with p_Text as written and Cancel. Returns
// false when the user cancelled, or the window went or the program quit,
// before the work ended; work left that way runs on to its end, so it must
// keep what it makes in something it shares, which is then thrown away.
bool runOffThread(const std::function<void()> &p_Work, const QString &p_Title,
                  const QString &p_Text, QWidget *p_Window, const OffThreadWait &p_Wait);
