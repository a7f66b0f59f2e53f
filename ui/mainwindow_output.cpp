#include "mainwindow.h"

#include "busycursor.h"
#include "coverexport.h"
#include "coverpaper.h"
#include "coverstate.h"
#include "editinghold.h"
#include "outputjob.h"
#include "outputprogress.h"
#include "plainwarning.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "savefiledialog.h"
#include "suggestedname.h"
#include "ui_mainwindow.h"

#include <QDir>
#include <QFileInfo>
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
    // The print file is PDF/X-4, which carries no other file: it prints,
    // but opens no more as a cover, and the choice says so.
    const QString bleed =
        tr("PDF for print, 3 mm bleed; prints, does not open again as a cover (*.pdf)");
    saveCover(tr("Save to PDF"), QStringLiteral("pdf"),
              tr("PDF (*.pdf)") + QStringLiteral(";;") + bleed + QStringLiteral(";;") +
                  tr("All files (*.*)"),
              [this, bleed](const QString &p_FileName, const QString &p_Filter) -> OutputJob * {
                  const PdfPage page = p_Filter == bleed ? PdfPage::Bleed : PdfPage::Trimmed;
                  if (page == PdfPage::Bleed && !bleedSettled())
                      return nullptr;
                  return coverPdfOutput(m_View->scene(), coverState(), page, p_FileName, this);
              });
}

void MainWindow::printImage()
{
    saveCover(tr("Save to image"), QStringLiteral("png"),
              tr("PNG (*.png);;JPEG (*.jpeg *.jpg);;All files (*.*)"),
              [this](const QString &p_FileName, const QString &) {
                  return coverImageOutput(m_View->scene(), p_FileName, this);
              });
}

void MainWindow::saveCover(
    const QString &p_Caption, const QString &p_Suffix, const QString &p_Filter,
    const std::function<OutputJob *(const QString &, const QString &)> &p_Output)
{
    QString filter;
    const QString fileName =
        askSaveFileName(this, p_Caption, suggestedFileName(p_Suffix), p_Filter, &filter);
    if (fileName.isEmpty())
        return;
    m_Output = p_Output(fileName, filter);
    // Cancelled by a question on the way.
    if (!m_Output)
        return;
    new EditingHold(this, ui->widget, m_View, m_Output);
    showOutputProgress(this, m_Output);
    // Queued: the job is deleted here, after it has finished emitting.
    connect(m_Output, SIGNAL(finished(QString)), this, SLOT(outputFinished(QString)),
            Qt::QueuedConnection);
    m_Output->start();
}

void MainWindow::outputFinished(QString p_Error)
{
    const QString fileName = m_Output->fileName();
    const bool cancelled = m_Output->isCancelled();
    delete std::exchange(m_Output, nullptr);
    if (!p_Error.isEmpty() && !cancelled) {
        plainWarning(this, tr("Cover not saved"),
                     tr("The cover could not be saved as \"%1\".\n\n%2")
                         .arg(QDir::toNativeSeparators(fileName), p_Error));
    }
    if (std::exchange(m_CloseAfterOutput, false))
        close();
}
