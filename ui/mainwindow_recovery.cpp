#include "mainwindow.h"

#include "coverkeeper.h"
#include "preflightnotes.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "recoveryrecord.h"

#include <QGuiApplication>
#include <QUndoStack>

void MainWindow::startKeeping()
{
    m_Keeper = new CoverKeeper(
        m_View->scene()->history(), [this] { return coverState(); },
        [this] { return m_CoverFileName; }, this);
    // Direct, as the session manager waits for the answer; no dialog may come.
    connect(qApp, SIGNAL(commitDataRequest(QSessionManager &)), m_Keeper, SLOT(keepNow()),
            Qt::DirectConnection);
    if (auto *notes = findChild<PreflightNotes *>())
        notes->addSource(m_Keeper->note());
}

QString MainWindow::recover(const RecoveredCover &p_Cover,
                            std::unique_ptr<RecoveryRecord> &p_Record)
{
    const QString error = showCover(p_Cover.state);
    if (!error.isEmpty())
        return error;
    // Where its history starts, and unsaved until it is saved again: closing
    // asks, and Save writes to the file it came from, or asks for a name.
    QUndoStack *history = m_View->scene()->history();
    history->clear();
    m_CoverFileName = p_Cover.fileName;
    // Only now: a clean history drops the window's record.
    m_Keeper->adopt(std::move(p_Record));
    history->resetClean();
    return {};
}
