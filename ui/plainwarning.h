#pragma once

#include <QMessageBox>

// A warning or question that quotes what comes from outside: file names,
// reasons read from a file. Shown as plain text, so that markup in a name
// reads as written and never turns into a link or a heading. Returns the
// button chosen, as QMessageBox::warning does. p_Details, when given, is
// shown on request below the text: the words of a library, say, that the
// text has put plainly.
QMessageBox::StandardButton
plainWarning(QWidget *p_Parent, const QString &p_Title, const QString &p_Text,
             QMessageBox::StandardButtons p_Buttons = QMessageBox::Ok,
             QMessageBox::StandardButton p_Default = QMessageBox::NoButton,
             const QString &p_Details = QString());
