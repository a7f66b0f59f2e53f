#pragma once

#include <QMessageBox>

// A warning or question that quotes what comes from outside: file names,
// reasons read from a file. Shown as plain text, so that markup in a name
// reads as written and never turns into a link or a heading. Returns the
// button chosen, as QMessageBox::warning does.
QMessageBox::StandardButton
plainWarning(QWidget *p_Parent, const QString &p_Title, const QString &p_Text,
             QMessageBox::StandardButtons p_Buttons = QMessageBox::Ok,
             QMessageBox::StandardButton p_Default = QMessageBox::NoButton);
