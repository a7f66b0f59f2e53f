#pragma once

#include "heldkeys.h"

#include <QCursor>
#include <QObject>
#include <QPointer>

class QAbstractScrollArea;
class QWidget;

// Keeps the user from changing the cover while an output of it is made,
// and shows why: the form is disabled, the preview shows the busy cursor,
// and the window's own input (clicks, drags and drops on the preview, its
// keys and context menu) is held back. The window can still be moved,
// resized and closed. Everything is as it was again once the hold ends,
// and the keys typed meanwhile are typed then, in order.
class EditingHold : public QObject
{
    Q_OBJECT

public:
    EditingHold(QWidget *p_Window, QWidget *p_Form, QAbstractScrollArea *p_Preview,
                QObject *p_Parent);
    ~EditingHold() override;

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override;

private:
    bool inWindow(QObject *p_Object) const;

    QWidget *m_Window;
    QPointer<QWidget> m_Form;
    QPointer<QWidget> m_Preview;
    QPointer<QWidget> m_Focus;
    bool m_PreviewHadCursor;
    QCursor m_PreviewCursor;
    HeldKeys m_Keys;
};
