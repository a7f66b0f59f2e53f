#pragma once

#include "coverstate.h"

#include <QDateTime>
#include <QMutex>
#include <QObject>
#include <QStandardPaths>
#include <QString>
#include <QThreadPool>

#include <memory>
#include <optional>
#include <vector>

class QLockFile;

// Where the recovery records of this user's Quillbay windows are kept. Here,
// so that a start can see the folder empty without loading the file module.
inline QString recoveryFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation) +
           QStringLiteral("/recovery");
}

// What a recovery record says the cover was, or why it was refused.
struct RecoveredCover
{
    // The file the cover was opened from or saved to; empty when it never was.
    QString fileName;
    QDateTime kept;
    CoverState state;
    QString error;
};

// One window's copy of its unsaved cover, kept so that a crash, a kill or a
// power cut loses at most the last few seconds of work.
//
// A record is a folder beside a lock file of the same name. The folder holds
// two cover files and a note of what they are: "cover-N.quillbay", the cover
// without its photo's bytes, rewritten after every change; "photo-N.quillbay",
// a cover holding the photo, written once for each photo; and "record.json",
// naming both with the cover's own file name and the time, written last, so
// that whatever moment the process dies at, it names a complete pair.
// Typing thus writes a few hundred bytes, never the photo again.
//
// The lock belongs to the window for as long as it runs; it never goes stale
// by age, only when its process is gone, so no other Quillbay offers, takes
// or removes a live window's record, however long that window has been open.
class RecoveryRecord : public QObject
{
    Q_OBJECT

public:
    // A record of its own in p_Folder; nothing is on disk until it is first kept.
    explicit RecoveryRecord(const QString &p_Folder, QObject *p_Parent = nullptr);
    // Waits for the writing under way; the record stays on disk, for the next
    // start to offer, unless it was removed.
    ~RecoveryRecord() override;

    // The records in p_Folder whose windows are gone, each now held by the
    // returned object. Leftovers that hold nothing are removed on the way.
    static std::vector<std::unique_ptr<RecoveryRecord>> takeOrphans(const QString &p_Folder);

    QString path() const { return m_Path; }

    // Reads the cover back with every check a cover file from anyone gets.
    RecoveredCover read();

    // Writes the cover in the background; a newer state waiting replaces an
    // older one that has not been written yet. kept() tells how it went.
    void keep(const CoverState &p_State, const QString &p_FileName);
    // Writes the cover before returning; the reason it could not, or empty.
    QString keepNow(const CoverState &p_State, const QString &p_FileName);
    // Deletes the record, and drops any state waiting to be written.
    void remove();

signals:
    // After each write, from the thread that wrote: the reason in words when
    // the cover could not be kept, or an empty string.
    void kept(QString p_Error);

private:
    struct Content
    {
        CoverState state;
        QString fileName;
    };

    RecoveryRecord(const QString &p_Path, std::unique_ptr<QLockFile> p_Lock);
    void writePending();
    QString write(const Content &p_Content);
    void removeFilesBut(const QStringList &p_Keep) const;

    const QString m_Path;
    // Guards m_Pending only, so that handing over a state never waits for a write.
    QMutex m_PendingMutex;
    std::optional<Content> m_Pending;
    // Held for the whole of a write or a removal, which touch the files.
    QMutex m_WriteMutex;
    std::unique_ptr<QLockFile> m_Lock;
    // The photo as last written, and its file in the record.
    QByteArray m_WrittenPhoto;
    QString m_PhotoFile;
    qint64 m_Generation = 0;
    // One thread, so that writes come in order.
    QThreadPool m_Writer;
};
