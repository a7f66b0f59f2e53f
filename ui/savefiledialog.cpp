#include "savefiledialog.h"

#include <QRegularExpression>

namespace {
// "png" of "PNG (*.png)", "jpeg" of "JPEG (*.jpeg *.jpg)": the filter's first
// pattern, if that names one suffix; else empty.
QString suffixOf(const QString &p_Filter)
{
    static const QRegularExpression firstPattern(QStringLiteral(R"(\(\*\.(\w+)[\s)])"));
    return firstPattern.match(p_Filter).captured(1);
}
} // namespace

QString askSaveFileName(QWidget *p_Parent, const QString &p_Caption, const QString &p_Start,
                        const QString &p_Filter, QString *p_SelectedFilter)
{
    SaveFileDialog dialog(p_Parent, p_Caption, p_Start, p_Filter);
    if (dialog.exec() != QDialog::Accepted)
        return QString();
    if (p_SelectedFilter)
        *p_SelectedFilter = dialog.selectedNameFilter();
    return dialog.selectedFiles().value(0);
}

SaveFileDialog::SaveFileDialog(QWidget *p_Parent, const QString &p_Caption, const QString &p_Start,
                               const QString &p_Filter)
    : QFileDialog(p_Parent, p_Caption, p_Start, p_Filter)
{
    setAcceptMode(QFileDialog::AcceptSave);
}

// The suffix is settled when the name is taken, so that it follows the filter
// chosen last and the question about replacing a file is about the full name.
void SaveFileDialog::accept()
{
    setDefaultSuffix(suffixOf(selectedNameFilter()));
    QFileDialog::accept();
}
