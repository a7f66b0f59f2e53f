#pragma once

#include <QString>

class QProgressDialog;
class QWidget;

// A progress dialog for long work on one of the user's files: p_Text shown
// as written, never as markup (it names the file), modal to p_Window, or to
// the whole program when there is none, and kept up until the caller ends it.
QProgressDialog *plainProgressDialog(QWidget *p_Window, const QString &p_Title,
                                     const QString &p_Text);
