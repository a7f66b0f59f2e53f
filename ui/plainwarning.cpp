#include "plainwarning.h"

QMessageBox::StandardButton plainWarning(QWidget *p_Parent, const QString &p_Title,
                                         const QString &p_Text,
                                         QMessageBox::StandardButtons p_Buttons,
                                         QMessageBox::StandardButton p_Default,
                                         const QString &p_Details)
{
    QMessageBox box(QMessageBox::Warning, p_Title, p_Text, p_Buttons, p_Parent);
    box.setTextFormat(Qt::PlainText);
    // Always plain text, whatever it holds.
    box.setDetailedText(p_Details);
    box.setDefaultButton(p_Default);
    if (box.exec() == -1)
        return QMessageBox::Cancel;
    return box.standardButton(box.clickedButton());
}
