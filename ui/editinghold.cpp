#include "editinghold.h"

#include <QAbstractScrollArea>
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QTimer>

EditingHold::EditingHold(QWidget *p_Window, QWidget *p_Form, QAbstractScrollArea *p_Preview,
                         QObject *p_Parent)
    : QObject(p_Parent), m_Window(p_Window), m_Form(p_Form), m_Preview(p_Preview->viewport()),
      m_Focus(p_Window->focusWidget()),
      m_PreviewHadCursor(m_Preview->testAttribute(Qt::WA_SetCursor)),
      m_PreviewCursor(m_Preview->cursor())
{
    // The window itself holds the focus meanwhile: disabling the field that
    // has it would hand it on to the preview, whose focus frame would
    // promise keys that are held.
    m_Window->setFocus(Qt::OtherFocusReason);
    // Not a disabled preview: a disabled widget shows no cursor of its own.
    m_Form->setEnabled(false);
    m_Preview->setCursor(Qt::BusyCursor);
    qApp->installEventFilter(this);
}

EditingHold::~EditingHold()
{
    qApp->removeEventFilter(this);
    if (m_Form)
        m_Form->setEnabled(true);
    if (m_Preview) {
        if (m_PreviewHadCursor)
            m_Preview->setCursor(m_PreviewCursor);
        else
            m_Preview->unsetCursor();
    }
    // The focus goes back where the user left it.
    if (m_Focus && m_Focus->window() == m_Window)
        m_Focus->setFocus(Qt::OtherFocusReason);
    // Once whoever ended the hold is done with it: the keys may start another output.
    if (!m_Keys.isEmpty())
        QTimer::singleShot(0, m_Window, [window = m_Window, keys = m_Keys] { keys.typeInto(window); });
}

// The window's widgets and its commands, whose keys reach them as shortcut
// events; not the dialogs that the window owns, which are windows of their own.
bool EditingHold::inWindow(QObject *p_Object) const
{
    for (QObject *object = p_Object; object; object = object->parent())
        if (object->isWidgetType())
            return static_cast<QWidget *>(object)->window() == m_Window;
    return false;
}

bool EditingHold::eventFilter(QObject *p_Watched, QEvent *p_Event)
{
    switch (p_Event->type()) {
    case QEvent::ShortcutOverride:
        // Claimed, so that no command runs now and the key arrives as a key press, to be kept.
        if (!inWindow(p_Watched))
            return false;
        p_Event->accept();
        return true;
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
        if (!inWindow(p_Watched))
            return false;
        m_Keys.hold(static_cast<QKeyEvent *>(p_Event));
        return true;
    case QEvent::InputMethod:
        if (!inWindow(p_Watched))
            return false;
        m_Keys.hold(static_cast<QInputMethodEvent *>(p_Event));
        return true;
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::Wheel:
    case QEvent::ContextMenu:
    case QEvent::DragEnter:
    case QEvent::DragMove:
    case QEvent::Drop:
    case QEvent::TouchBegin:
    case QEvent::TouchUpdate:
    case QEvent::TouchEnd:
        return inWindow(p_Watched);
    default:
        return false;
    }
}
