#include "mainwindow.h"

#include "busycursor.h"
#include "coverexport.h"
#include "coverpaper.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrinter>

// Every print starts afresh on the cover's paper; nothing carries over from the last one.
void MainWindow::printDialog()
{
    QPrinter printer;
    printer.setPageSize(coverPaperSize());
    auto *dialog = new QPrintDialog(&printer);
    if (dialog->exec() == QDialog::Accepted) {
        BusyCursor busy;
        renderCover(m_View->scene(), &printer);
    }
    dialog->deleteLater();
}

void MainWindow::printPDF()
{
    const QString fileName = QFileDialog::getSaveFileName(this, tr("Save to PDF"), QString(),
                                                          tr("PDF (*.pdf);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    QString error;
    {
        BusyCursor busy;
        error = exportCoverPdf(m_View->scene(), fileName);
    }
    if (!error.isEmpty())
        coverNotSaved(fileName, error);
}

void MainWindow::printImage()
{
    const QString fileName =
        QFileDialog::getSaveFileName(this, tr("Save to image"), QString(),
                                     tr("PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)"));
    if (fileName.isEmpty())
        return;
    QString error;
    {
        BusyCursor busy;
        error = exportCoverImage(m_View->scene(), fileName);
    }
    if (!error.isEmpty())
        coverNotSaved(fileName, error);
}

void MainWindow::coverNotSaved(const QString &p_FileName, const QString &p_Reason)
{
    QMessageBox::warning(this, tr("Cover not saved"),
                         tr("The cover could not be saved as \"%1\".\n\n%2")
                             .arg(QDir::toNativeSeparators(p_FileName), p_Reason));
}
