#include "heldkeys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QWidget>

void HeldKeys::hold(const QKeyEvent *p_Key)
{
    m_Keys.push_back({p_Key->type(), p_Key->key(), p_Key->modifiers(), p_Key->nativeScanCode(),
                      p_Key->nativeVirtualKey(), p_Key->nativeModifiers(), p_Key->text(),
                      p_Key->isAutoRepeat(), ushort(p_Key->count())});
}

// What an input method has settled is text typed; what it is still composing is not yet.
void HeldKeys::hold(const QInputMethodEvent *p_Input)
{
    if (!p_Input->commitString().isEmpty())
        m_Keys.push_back({QEvent::InputMethod, 0, Qt::NoModifier, 0, 0, 0, p_Input->commitString(),
                          false, 1});
}

void HeldKeys::typeInto(QWidget *p_Window) const
{
    for (const Key &held : m_Keys) {
        // Asked afresh for every key: a Tab typed meanwhile moves on to the next field.
        QWidget *focus = p_Window->focusWidget() ? p_Window->focusWidget() : p_Window;
        if (held.type == QEvent::InputMethod) {
            QInputMethodEvent input;
            input.setCommitString(held.text);
            QApplication::sendEvent(focus, &input);
            continue;
        }
        // A key press that the system did not send goes to the shortcuts
        // first, as a typed one does: the widget may claim it, else a
        // command of the window that it names runs.
        QKeyEvent key(held.type, held.key, held.modifiers, held.nativeScanCode,
                      held.nativeVirtualKey, held.nativeModifiers, held.text, held.autoRepeat,
                      held.count);
        QApplication::sendEvent(focus, &key);
    }
}
