#include "mainwindow.h"

#include "coverkeeper.h"
#include "filesmodule.h"
#include "plainwarning.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "suggestedname.h"
#include "texthistory.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QUndoStack>

namespace {
QString coverFilter()
{
    return QCoreApplication::translate("MainWindow", "Quillbay covers (*.%1);;All Files (*.*)")
        .arg(CoverFileSuffix);
}

// A PDF that Quillbay wrote opens as its cover too.
QString openCoverFilter()
{
    return QCoreApplication::translate("MainWindow",
                                       "Quillbay covers (*.%1 *.pdf);;All Files (*.*)")
        .arg(CoverFileSuffix);
}

} // namespace

void MainWindow::openFile(const QString &p_FileName)
{
    // A PDF is told by its name alone: looking inside a pipe would block.
    const DocumentFiles *files = documentFiles();
    // Without the file module a cover is still told by its suffix, and its
    // open says why it cannot be.
    if (isPdfName(p_FileName) || (files && files->looksLikeCoverFile(p_FileName)) ||
        QFileInfo(p_FileName).suffix().compare(CoverFileSuffix, Qt::CaseInsensitive) == 0)
        loadCover(p_FileName);
    else
        m_View->scene()->openPhoto(p_FileName);
}

void MainWindow::openCoverFile()
{
    if (!settleUnsavedChanges())
        return;
    const QString fileName =
        QFileDialog::getOpenFileName(this, tr("Open Cover"), QString(), openCoverFilter());
    if (!fileName.isEmpty())
        loadCover(fileName);
}

void MainWindow::openDroppedCover(QString p_FileName)
{
    if (settleUnsavedChanges())
        loadCover(p_FileName);
}

// A refused file leaves the cover shown exactly as it was.
bool MainWindow::loadCover(const QString &p_FileName)
{
    QString error;
    const DocumentFiles *files = documentFiles(&error);
    const CoverPdf pdf =
        files && isPdfName(p_FileName) ? files->readCoverPdf(p_FileName) : CoverPdf();
    const CoverFile file =
        !files || isPdfName(p_FileName) ? pdf.cover : files->readCoverFile(p_FileName);
    if (files)
        error = file.error;
    if (error.isEmpty() && pdf.changed) {
        QMessageBox note(QMessageBox::Information, tr("Cover opened from a changed PDF"),
                         tr("\"%1\" was changed after Quillbay wrote it. The cover inside "
                            "opens as Quillbay saved it, without those changes.")
                             .arg(QDir::toNativeSeparators(p_FileName)),
                         QMessageBox::Ok, this);
        note.setTextFormat(Qt::PlainText);
        note.exec();
    }
    if (error.isEmpty())
        error = showCover(file.state);
    if (!error.isEmpty()) {
        plainWarning(this, tr("Cover not opened"),
                     tr("The cover \"%1\" could not be opened.\n\n%2")
                         .arg(QDir::toNativeSeparators(p_FileName), error));
        return false;
    }
    // An opened cover is where its history starts.
    m_View->scene()->history()->clear();
    // Saving goes to a cover file of its own, never over the PDF.
    m_CoverFileName = isPdfName(p_FileName) ? QString() : p_FileName;
    return true;
}

QString MainWindow::showCover(const CoverState &p_State)
{
    const QString error = m_View->scene()->restore(p_State);
    if (!error.isEmpty())
        return error;
    m_Texts->setTexts(p_State.title.text, p_State.subTitle.text, p_State.header.text,
                      p_State.text.text);
    // An editor that already held this text sent nothing: before the first
    // show it is empty while the cover still holds its own placeholder.
    textChanged();
    // Not the history's index, which may not have moved: the photo itself.
    updatePhotoCommands();
    // Nothing is due to replace it.
    m_SamplesDue = false;
    return {};
}

void MainWindow::saveCoverFile()
{
    save();
}

void MainWindow::saveCoverFileAs()
{
    saveAs();
}

bool MainWindow::save()
{
    return m_CoverFileName.isEmpty() ? saveAs() : writeCover(m_CoverFileName);
}

bool MainWindow::saveAs()
{
    const QString start = suggestedFileName(CoverFileSuffix);
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save Cover"), start, coverFilter());
    if (fileName.isEmpty())
        return false;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + CoverFileSuffix;
    return writeCover(fileName);
}

QString MainWindow::suggestedFileName(const QString &p_Suffix) const
{
    return ::suggestedFileName(m_CoverFileName, ui->title_edit->text(), p_Suffix);
}

CoverState MainWindow::coverState() const
{
    CoverState state = m_View->scene()->state();
    // The body as typed: the scene holds it as laid-out rich text.
    state.text.text = ui->text_edit->toPlainText();
    return state;
}

bool MainWindow::writeCover(const QString &p_FileName)
{
    QString error;
    if (const DocumentFiles *files = documentFiles(&error))
        error = files->writeCoverFile(p_FileName, coverState());
    if (!error.isEmpty()) {
        plainWarning(this, tr("Cover not saved"),
                     tr("The cover could not be saved as \"%1\".\n\n%2")
                         .arg(QDir::toNativeSeparators(p_FileName), error));
        return false;
    }
    m_View->scene()->history()->setClean();
    m_CoverFileName = p_FileName;
    return true;
}

bool MainWindow::settleUnsavedChanges()
{
    if (m_View->scene()->history()->isClean())
        return true;
    const QString question = m_CoverFileName.isEmpty()
                                 ? tr("Do you want to save the changes to this cover?")
                                 : tr("Do you want to save the changes to \"%1\"?")
                                       .arg(QFileInfo(m_CoverFileName).fileName());
    const auto answer = plainWarning(
        this, tr("Unsaved changes"),
        question + QLatin1Char('\n') + tr("Your changes are lost if you don't save them."),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    // An output under way is finished first, so that its file is whole; the
    // window closes then, asking about unsaved changes as ever.
    if (m_Output) {
        m_CloseAfterOutput = true;
        event->ignore();
        return;
    }
    // As the desktop session ends, the window closes without a question: its
    // recovery record keeps the changes, and the next start offers them back.
    if (qApp->isSavingSession()) {
        event->accept();
        return;
    }
    if (!settleUnsavedChanges()) {
        event->ignore();
        return;
    }
    m_Keeper->clear();
    event->accept();
}
