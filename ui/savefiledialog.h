#pragma once

#include <QFileDialog>

// Asks for the name of a file to write, like QFileDialog::getSaveFileName, but a
// name typed without a suffix gets the suffix of the filter chosen in the
// dialog ("cover" under "PNG (*.png)" becomes "cover.png") before the dialog
// asks whether to replace an existing file. Under a filter of no one suffix,
// such as "All files (*.*)", the name stays as typed. Empty when cancelled.
// The dialog starts on p_Start, a file name, with or without its folder.
// p_SelectedFilter, if given, receives the filter chosen.
QString askSaveFileName(QWidget *p_Parent, const QString &p_Caption, const QString &p_Start,
                        const QString &p_Filter, QString *p_SelectedFilter = nullptr);

class SaveFileDialog : public QFileDialog
{
    Q_OBJECT

public:
    SaveFileDialog(QWidget *p_Parent, const QString &p_Caption, const QString &p_Start,
                   const QString &p_Filter);

protected:
    void accept() override;
};
