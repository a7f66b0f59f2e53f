#pragma once

#include <QKeySequence>
#include <QList>

class QKeyEvent;

// The keys of the cover's history. Ctrl+Y redoes as well wherever the
// platform's own list lacks it: users bring it from every other program.
QList<QKeySequence> redoKeys();
bool isUndoKey(const QKeyEvent *p_Key);
bool isRedoKey(const QKeyEvent *p_Key);
