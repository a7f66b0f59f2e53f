#include "heldkeys.h"

#include <QApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QTimer>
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
        m_Keys.push_back(
            {QEvent::InputMethod, 0, Qt::NoModifier, 0, 0, 0, p_Input->commitString(), false, 1});
}

namespace {
class TypedOnActivation : public QObject
{
public:
    TypedOnActivation(QWidget *p_Window, const HeldKeys &p_Keys)
        : QObject(p_Window), m_Window(p_Window), m_Keys(p_Keys)
    {
        p_Window->installEventFilter(this);
    }

    bool eventFilter(QObject *, QEvent *p_Event) override
    {
        if (p_Event->type() == QEvent::WindowActivate) {
            m_Window->removeEventFilter(this);
            // Once the activation has given the focus back.
            QTimer::singleShot(0, m_Window,
                               [window = m_Window, keys = m_Keys] { keys.typeInto(window); });
            deleteLater();
        }
        return false;
    }

private:
    QWidget *m_Window;
    HeldKeys m_Keys;
};
} // namespace

void HeldKeys::typeInto(QWidget *p_Window) const
{
    if (!p_Window->isActiveWindow()) {
        new TypedOnActivation(p_Window, *this);
        return;
    }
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
