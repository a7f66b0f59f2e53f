#include "formfields.h"

#include <QLineEdit>
#include <QPlainTextEdit>

QStringList formTexts(const QWidget *p_Window)
{
    QStringList texts;
    for (const char *name : {"title_edit", "subtitle_edit", "header_edit"})
        texts << p_Window->findChild<QLineEdit *>(name)->text();
    texts << p_Window->findChild<QPlainTextEdit *>("text_edit")->toPlainText();
    return texts;
}
