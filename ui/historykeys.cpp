#include "historykeys.h"

#include <QKeyEvent>

namespace {
QKeySequence ctrlY()
{
    return QKeySequence(Qt::CTRL | Qt::Key_Y);
}
} // namespace

QList<QKeySequence> redoKeys()
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(QKeySequence::Redo);
    if (!keys.contains(ctrlY()))
        keys.append(ctrlY());
    return keys;
}

bool isUndoKey(const QKeyEvent *p_Key)
{
    return p_Key->matches(QKeySequence::Undo);
}

bool isRedoKey(const QKeyEvent *p_Key)
{
    // An arrow of the keypad is the arrow that shortcuts name.
    const QKeySequence pressed(p_Key->key() |
                               (int(p_Key->modifiers()) & ~int(Qt::KeypadModifier)));
    return p_Key->matches(QKeySequence::Redo) || redoKeys().contains(pressed);
}
