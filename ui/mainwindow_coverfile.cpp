#include "mainwindow.h"

#include "coverkeeper.h"
#include "coverreading.h"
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
#include <QPointer>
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
    // A cover or a PDF is told by its first bytes; one that is neither but
    // named as one opens as a cover all the same, to be refused with the
    // reason. Without the file module the name alone tells, and the open
    // says why it cannot be.
    const DocumentFiles *files = documentFiles();
    if ((files && files->coverKind(p_FileName) != CoverKind::Other) || isPdfName(p_FileName) ||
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

// A refused file, or a read cancelled, leaves the cover shown exactly as it
// was. Whatever is said of the file is said once the cover inside has
// opened, or not at all.
bool MainWindow::loadCover(const QString &p_FileName)
{
    QString error;
    const DocumentFiles *files = documentFiles(&error);
    const QPointer<MainWindow> window = this;
    std::optional<ReadCover> read;
    if (files) {
        read = readCoverAside(*files, p_FileName, this);
        if (!read || window.isNull())
            return false;
        error = read->read.cover.error;
    }
    if (error.isEmpty())
        error = showCover(read->read.cover.state);
    if (!error.isEmpty()) {
        plainWarning(this, tr("Cover not opened"),
                     tr("The cover \"%1\" could not be opened.\n\n%2")
                         .arg(QDir::toNativeSeparators(p_FileName), error),
                     QMessageBox::Ok, QMessageBox::NoButton, read ? read->read.details : QString());
        return false;
    }
    // An opened cover is where its history starts.
    m_View->scene()->history()->clear();
    // Saving goes to a cover file of its own, never over the PDF.
    m_CoverFileName = read->kind == CoverKind::Pdf ? QString() : p_FileName;
    noteWhereFrom(p_FileName, read->read.origin);
    return true;
}

void MainWindow::noteWhereFrom(const QString &p_FileName, PdfOrigin p_Origin)
{
    const QString name = QDir::toNativeSeparators(p_FileName);
    QString title;
    QString text;
    switch (p_Origin) {
    case PdfOrigin::Quillbay:
        return;
    case PdfOrigin::Changed:
        title = tr("Cover opened from a changed PDF");
        text = tr("\"%1\" was changed after Quillbay wrote it. The cover inside has been opened "
                  "as Quillbay saved it, without those changes.")
                   .arg(name);
        break;
    case PdfOrigin::Foreign:
        title = tr("Cover opened from another program's PDF");
        text = tr("Quillbay did not write \"%1\", but the PDF holds a Quillbay cover. That cover "
                  "has been opened; whatever else the PDF shows is not part of it.")
                   .arg(name);
        break;
    }
    QMessageBox note(QMessageBox::Information, title, text, QMessageBox::Ok, this);
    note.setTextFormat(Qt::PlainText);
    note.exec();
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
