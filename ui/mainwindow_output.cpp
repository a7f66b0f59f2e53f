#include "mainwindow.h"

#include "busycursor.h"
#include "coverexport.h"
#include "coverpaper.h"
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
    saveCover(tr("Save to PDF"), tr("PDF (*.pdf);;All files (*.*)"), &exportCoverPdf);
}

void MainWindow::printImage()
{
    saveCover(tr("Save to image"), tr("PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)"),
              &exportCoverImage);
}

void MainWindow::saveCover(const QString &p_Caption, const QString &p_Filter,
                           QString (*p_Export)(QGraphicsScene *, const QString &))
{
    const QString fileName = askSaveFileName(this, p_Caption, p_Filter);
    if (fileName.isEmpty())
        return;
    QString error;
    {
        BusyCursor busy;
        error = p_Export(m_View->scene(), fileName);
    }
    if (!error.isEmpty()) {
        plainWarning(this, tr("Cover not saved"),
                     tr("The cover could not be saved as \"%1\".\n\n%2")
                         .arg(QDir::toNativeSeparators(fileName), error));
    }
}
