#pragma once

#include "coverstate.h"

#include <QObject>
#include <QString>
#include <QTimer>

#include <functional>
#include <memory>

class NoteSource;
class QUndoStack;
class RecoveryRecord;
struct DocumentFiles;

// Keeps a window's unsaved cover in a recovery record (recoveryrecord.h) a
// moment after each change, and drops the record as soon as nothing is
// unsaved. Writing happens on the record's own thread; the interface thread
// only hands over the cover, whose photo is shared, not copied.
class CoverKeeper : public QObject
{
    Q_OBJECT

public:
    // p_Cover gives the cover as it is now and the file it belongs to.
    CoverKeeper(QUndoStack *p_History, std::function<CoverState()> p_Cover,
                std::function<QString()> p_FileName, QObject *p_Parent);
    ~CoverKeeper() override;

    // Says that the cover is not being kept, while that is so.
    NoteSource *note() const { return m_Note; }
    QString recordPath() const;

    // Goes on with a record left by a window that is gone, whose cover this
    // window now shows.
    void adopt(std::unique_ptr<RecoveryRecord> p_Record);
    // Removes the record: the changes were saved or discarded.
    void clear();

public slots:
    // Writes the record before returning, as the desktop session ends.
    void keepNow();

private slots:
    void changed();
    void cleanChanged(bool p_Clean);
    void keep();
    void kept(QString p_Error);

private:
    void follow(RecoveryRecord *p_Record);
    RecoveryRecord *record(const DocumentFiles *&p_Files);

    QUndoStack *m_History;
    std::function<CoverState()> m_Cover;
    std::function<QString()> m_FileName;
    std::unique_ptr<RecoveryRecord> m_Record;
    QTimer m_Delay;
    NoteSource *m_Note;
};
