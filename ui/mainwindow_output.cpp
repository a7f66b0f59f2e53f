#include "mainwindow.h"

#include "busycursor.h"
#include "coverexport.h"
#include "coverpaper.h"
#include "coverstate.h"
#include "plainwarning.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "savefiledialog.h"

#include <QDir>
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
    const QString bleed = tr("PDF for print, 3 mm bleed (*.pdf)");
    saveCover(tr("Save to PDF"),
              tr("PDF (*.pdf);;PDF for print, 3 mm bleed (*.pdf);;All files (*.*)"),
              [this, bleed](const QString &p_FileName, const QString &p_Filter) {
                  return exportCoverPdf(m_View->scene(), coverState(), p_FileName,
                                        p_Filter == bleed ? PdfPage::Bleed : PdfPage::Trimmed);
              });
}

void MainWindow::printImage()
{
    saveCover(tr("Save to image"), tr("PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)"),
              [this](const QString &p_FileName, const QString &) {
                  return exportCoverImage(m_View->scene(), p_FileName);
              });
}

void MainWindow::saveCover(const QString &p_Caption, const QString &p_Filter,
                           const std::function<QString(const QString &, const QString &)> &p_Export)
{
    QString filter;
    const QString fileName = askSaveFileName(this, p_Caption, p_Filter, &filter);
    if (fileName.isEmpty())
        return;
    QString error;
    {
        BusyCursor busy;
        error = p_Export(fileName, filter);
    }
    if (!error.isEmpty()) {
        plainWarning(this, tr("Cover not saved"),
                     tr("The cover could not be saved as \"%1\".\n\n%2")
                         .arg(QDir::toNativeSeparators(fileName), error));
    }
}
