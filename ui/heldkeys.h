#pragma once

#include <QEvent>
#include <QString>

#include <vector>

class QInputMethodEvent;
class QKeyEvent;
class QWidget;

// The keys typed into a window while its editing is held, kept in order and
// typed again once the hold ends, so that nothing the user types is lost.
class HeldKeys
{
public:
    void hold(const QKeyEvent *p_Key);
    void hold(const QInputMethodEvent *p_Input);
    bool isEmpty() const { return m_Keys.empty(); }

    // Types the keys into p_Window as if they were typed now, each to the
    // widget that has the window's focus by then, commands' keys included.
    // A window that is not active (a progress dialog that showed meanwhile
    // has just closed, or the user has gone to another program) gets them
    // once it is active again: its commands answer keys only then.
    void typeInto(QWidget *p_Window) const;

private:
    struct Key
    {
        QEvent::Type type;
        int key;
        Qt::KeyboardModifiers modifiers;
        quint32 nativeScanCode;
        quint32 nativeVirtualKey;
        quint32 nativeModifiers;
        QString text;
        bool autoRepeat;
        ushort count;
    };
    std::vector<Key> m_Keys;
};
