#include "mainwindow.h"

#include "coverfile.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "texthistory.h"
#include "ui_mainwindow.h"

#include <QCloseEvent>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>
#include <QRegularExpression>
#include <QUndoStack>

namespace {
QString coverFilter()
{
    return QCoreApplication::translate("MainWindow", "Quillbay covers (*.%1);;All Files (*.*)")
        .arg(CoverFileSuffix);
}

// The title as a file name: characters that no file system takes are left out.
QString suggestedName(const QString &p_Title)
{
    static const QRegularExpression unsafe(QStringLiteral("[\\\\/:*?\"<>|\\x00-\\x1f]"));
    QString name = QString(p_Title).remove(unsafe).simplified();
    if (name.isEmpty() || name.startsWith(QLatin1Char('.')))
        name = QCoreApplication::translate("MainWindow", "Cover");
    return name + QLatin1Char('.') + CoverFileSuffix;
}
} // namespace

void MainWindow::openFile(const QString &p_FileName)
{
    if (looksLikeCoverFile(p_FileName) ||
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
        QFileDialog::getOpenFileName(this, tr("Open Cover"), QString(), coverFilter());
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
    const CoverFile file = readCoverFile(p_FileName);
    QString error = file.error;
    if (error.isEmpty())
        error = m_View->scene()->restore(file.state);
    if (!error.isEmpty()) {
        QMessageBox::warning(this, tr("Cover not opened"),
                             tr("The cover \"%1\" could not be opened.\n\n%2")
                                 .arg(QDir::toNativeSeparators(p_FileName), error));
        return false;
    }
    const CoverState &state = file.state;
    m_Texts->setTexts(state.title.text, state.subTitle.text, state.header.text, state.text.text);
    // An editor that already held this text sent nothing: before the first
    // show it is empty while the cover still holds its own placeholder.
    textChanged();
    // An opened cover is where its history starts, and nothing is due to replace it.
    m_View->scene()->history()->clear();
    // Not the history's index, which may not have moved: the photo itself.
    updatePhotoCommands();
    m_SamplesDue = false;
    m_CoverFileName = p_FileName;
    return true;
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
    const QString start =
        m_CoverFileName.isEmpty() ? suggestedName(ui->title_edit->text()) : m_CoverFileName;
    QString fileName = QFileDialog::getSaveFileName(this, tr("Save Cover"), start, coverFilter());
    if (fileName.isEmpty())
        return false;
    if (QFileInfo(fileName).suffix().isEmpty())
        fileName += QLatin1Char('.') + CoverFileSuffix;
    return writeCover(fileName);
}

bool MainWindow::writeCover(const QString &p_FileName)
{
    CoverState state = m_View->scene()->state();
    // The body as typed: the scene holds it as laid-out rich text.
    state.text.text = ui->text_edit->toPlainText();
    const QString error = writeCoverFile(p_FileName, state);
    if (!error.isEmpty()) {
        QMessageBox::warning(this, tr("Cover not saved"),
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
    const auto answer = QMessageBox::warning(
        this, tr("Unsaved changes"),
        question + QLatin1Char('\n') + tr("Your changes are lost if you don't save them."),
        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, QMessageBox::Save);
    if (answer == QMessageBox::Save)
        return save();
    return answer == QMessageBox::Discard;
}

void MainWindow::closeEvent(QCloseEvent *event)
{
    if (settleUnsavedChanges())
        event->accept();
    else
        event->ignore();
}
