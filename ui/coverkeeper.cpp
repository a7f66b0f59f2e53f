#include "coverkeeper.h"

#include "filesmodule.h"
#include "notesource.h"

#include <QUndoStack>

namespace {
// From the first change on, kept at least this often while changes go on;
// with a write of well under a second, at most a few seconds of work are lost.
constexpr int KeepDelayMs = 2000;
} // namespace

CoverKeeper::CoverKeeper(QUndoStack *p_History, std::function<CoverState()> p_Cover,
                         std::function<QString()> p_FileName, QObject *p_Parent)
    : QObject(p_Parent), m_History(p_History), m_Cover(std::move(p_Cover)),
      m_FileName(std::move(p_FileName)), m_Note(new NoteSource(this))
{
    m_Delay.setSingleShot(true);
    m_Delay.setInterval(KeepDelayMs);
    connect(&m_Delay, SIGNAL(timeout()), this, SLOT(keep()));
    connect(m_History, SIGNAL(indexChanged(int)), this, SLOT(changed()));
    connect(m_History, SIGNAL(cleanChanged(bool)), this, SLOT(cleanChanged(bool)));
}

CoverKeeper::~CoverKeeper() = default;

QString CoverKeeper::recordPath() const
{
    return m_Record ? m_Record->path() : QString();
}

void CoverKeeper::adopt(std::unique_ptr<RecoveryRecord> p_Record)
{
    // An adopted record came through the file module, which is loaded.
    const DocumentFiles *files = documentFiles();
    if (m_Record)
        files->removeRecord(*m_Record);
    m_Record = std::move(p_Record);
    follow(m_Record.get());
}

// Made at the first keeping, so that a start loads no file module.
RecoveryRecord *CoverKeeper::record(const DocumentFiles *&p_Files)
{
    QString error;
    p_Files = documentFiles(&error);
    if (!p_Files) {
        kept(error);
        return nullptr;
    }
    if (!m_Record) {
        m_Record = p_Files->newRecoveryRecord(recoveryFolder());
        follow(m_Record.get());
    }
    return m_Record.get();
}

void CoverKeeper::follow(RecoveryRecord *p_Record)
{
    // Queued: the record reports from its writing thread.
    connect(p_Record, SIGNAL(kept(QString)), this, SLOT(kept(QString)), Qt::QueuedConnection);
}

void CoverKeeper::clear()
{
    m_Delay.stop();
    if (m_Record)
        documentFiles()->removeRecord(*m_Record);
    m_Note->setNotes({});
}

void CoverKeeper::keepNow()
{
    if (m_History->isClean())
        return;
    m_Delay.stop();
    const DocumentFiles *files = nullptr;
    if (RecoveryRecord *record = this->record(files))
        files->keepRecordNow(*record, m_Cover(), m_FileName());
}

void CoverKeeper::changed()
{
    // Not restarted by every keystroke, so that steady typing is kept too.
    if (!m_History->isClean() && !m_Delay.isActive())
        m_Delay.start();
}

void CoverKeeper::cleanChanged(bool p_Clean)
{
    if (p_Clean)
        clear();
    else
        changed();
}

void CoverKeeper::keep()
{
    if (m_History->isClean())
        return;
    const DocumentFiles *files = nullptr;
    if (RecoveryRecord *record = this->record(files))
        files->keepRecord(*record, m_Cover(), m_FileName());
}

void CoverKeeper::kept(QString p_Error)
{
    // A late report of a record since cleared says nothing about the cover now.
    if (p_Error.isEmpty() || m_History->isClean()) {
        m_Note->setNotes({});
        return;
    }
    // Rich text, so that a path is never taken for markup.
    const QString explanation =
        QStringLiteral("<p>%1</p><p>%2</p>")
            .arg(p_Error.toHtmlEscaped(),
                 tr("Quillbay keeps the cover as you work, to offer it back after a crash. "
                    "Editing goes on as usual; it tries again with each change. Save the cover "
                    "to keep it safe.")
                     .toHtmlEscaped());
    m_Note->setNotes({{tr("This cover is not being kept for recovery"), explanation}});
    // Tried again even without a change, so the note goes once the folder takes it.
    changed();
}
