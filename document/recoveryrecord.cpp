#include "recoveryrecord.h"

#include "coverfile.h"
#include "filebytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLockFile>
#include <QMutexLocker>
#include <QRegularExpression>
#include <QSaveFile>
#include <QUuid>

namespace {
const QString LockSuffix = QStringLiteral(".lock");
const QString NoteFile = QStringLiteral("record.json");
const QString CoverPrefix = QStringLiteral("cover-");
const QString PhotoPrefix = QStringLiteral("photo-");
const QString FileSuffix = QLatin1Char('.') + CoverFileSuffix;
// A record's note is a few hundred bytes; a longer one was not written by Quillbay.
constexpr qint64 MaxNoteBytes = 64 * 1024;
constexpr int RecordFormat = 1;

// A record's folder is named by the UUID it was made with; anything else in
// the recovery folder is not Quillbay's to take or delete.
bool isRecordName(const QString &p_Name)
{
    static const QRegularExpression Uuid(
        QStringLiteral("^[0-9a-f]{8}(-[0-9a-f]{4}){3}-[0-9a-f]{12}$"));
    return Uuid.match(p_Name).hasMatch();
}

// Only the names the writer makes are read, so the note cannot point
// anywhere outside its folder.
bool isPartName(const QString &p_Name, const QString &p_Prefix)
{
    static const QRegularExpression Part(QStringLiteral("^(cover|photo)-[0-9]{1,18}\\.quillbay$"));
    return p_Name.startsWith(p_Prefix) && Part.match(p_Name).hasMatch();
}

qint64 generationOf(const QString &p_Name)
{
    const int dash = p_Name.indexOf(QLatin1Char('-'));
    return p_Name.mid(dash + 1, p_Name.size() - dash - 1 - FileSuffix.size()).toLongLong();
}

std::unique_ptr<QLockFile> ownerLock(const QString &p_RecordPath)
{
    auto lock = std::make_unique<QLockFile>(p_RecordPath + LockSuffix);
    // A lock that went stale by age would hand a live window's record to
    // another Quillbay; it goes only when its process is gone.
    lock->setStaleLockTime(0);
    return lock;
}

QString lockError(const QLockFile &p_Lock, const QString &p_RecordPath)
{
    switch (p_Lock.error()) {
    case QLockFile::NoError:
        break;
    case QLockFile::LockFailedError:
        return RecoveryRecord::tr("Another Quillbay holds the record.");
    case QLockFile::PermissionError:
    case QLockFile::UnknownError:
        break;
    }
    return RecoveryRecord::tr("The record's lock file \"%1\" cannot be made.")
        .arg(QDir::toNativeSeparators(p_RecordPath + LockSuffix));
}

bool samePhoto(const QByteArray &p_One, const QByteArray &p_Other)
{
    return p_One.size() == p_Other.size() &&
           (p_One.constData() == p_Other.constData() || p_One == p_Other);
}

QString writeNote(const QString &p_FileName, const QJsonObject &p_Note)
{
    QSaveFile file(p_FileName);
    const QByteArray json = QJsonDocument(p_Note).toJson(QJsonDocument::Compact);
    if (file.open(QIODevice::WriteOnly) && file.write(json) == json.size() && file.commit())
        return {};
    return RecoveryRecord::tr("The record's note cannot be written: %1.").arg(file.errorString());
}
} // namespace

RecoveryRecord::RecoveryRecord(const QString &p_Folder, QObject *p_Parent)
    : QObject(p_Parent),
      m_Path(p_Folder + QLatin1Char('/') + QUuid::createUuid().toString(QUuid::WithoutBraces))
{
    m_Writer.setMaxThreadCount(1);
}

RecoveryRecord::RecoveryRecord(const QString &p_Path, std::unique_ptr<QLockFile> p_Lock)
    : m_Path(p_Path), m_Lock(std::move(p_Lock))
{
    m_Writer.setMaxThreadCount(1);
}

RecoveryRecord::~RecoveryRecord()
{
    m_Writer.waitForDone();
}

std::vector<std::unique_ptr<RecoveryRecord>> RecoveryRecord::takeOrphans(const QString &p_Folder)
{
    std::vector<std::unique_ptr<RecoveryRecord>> orphans;
    const QDir folder(p_Folder);
    // A lock made just before its folder, by a process that died in between.
    for (const QString &lockName : folder.entryList({QLatin1Char('*') + LockSuffix}, QDir::Files)) {
        const QString record = lockName.chopped(LockSuffix.size());
        if (isRecordName(record) && !folder.exists(record)) {
            auto lock = ownerLock(folder.filePath(record));
            if (lock->tryLock(0))
                lock->unlock();
        }
    }
    const QFileInfoList records =
        folder.entryInfoList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::NoSymLinks, QDir::Time);
    for (const QFileInfo &info : records) {
        if (!isRecordName(info.fileName()))
            continue;
        auto lock = ownerLock(info.filePath());
        if (!lock->tryLock(0))
            continue;
        std::unique_ptr<RecoveryRecord> record(
            new RecoveryRecord(info.filePath(), std::move(lock)));
        // Its window died before it was first kept.
        if (!QFileInfo::exists(info.filePath() + QLatin1Char('/') + NoteFile))
            record->remove();
        else
            orphans.push_back(std::move(record));
    }
    return orphans;
}

RecoveredCover RecoveryRecord::read()
{
    RecoveredCover cover;
    const FileBytes noteBytes = readFileBytes(m_Path + QLatin1Char('/') + NoteFile, MaxNoteBytes);
    if (noteBytes.fault != FileBytes::None) {
        cover.error = RecoveryRecord::tr("Its note of what it holds cannot be read.");
        return cover;
    }
    const QJsonObject note = QJsonDocument::fromJson(noteBytes.bytes).object();
    const QJsonValue fileName = note.value(QLatin1String("file"));
    const QString coverFile = note.value(QLatin1String("cover")).toString();
    const QJsonValue photoFile = note.value(QLatin1String("photo"));
    cover.kept =
        QDateTime::fromString(note.value(QLatin1String("kept")).toString(), Qt::ISODateWithMs);
    if (note.value(QLatin1String("format")).toInt() != RecordFormat ||
        !(fileName.isNull() || fileName.isString()) || !isPartName(coverFile, CoverPrefix) ||
        !(photoFile.isNull() || isPartName(photoFile.toString(), PhotoPrefix)) ||
        !cover.kept.isValid()) {
        cover.error = RecoveryRecord::tr("Its note of what it holds is damaged.");
        return cover;
    }
    cover.fileName = fileName.toString();

    CoverFile kept = readCoverFile(m_Path + QLatin1Char('/') + coverFile);
    if (!kept.error.isEmpty()) {
        cover.error = RecoveryRecord::tr("The cover kept in it was refused: %1").arg(kept.error);
        return cover;
    }
    cover.state = std::move(kept.state);
    if (photoFile.isString()) {
        const CoverFile photo = readCoverFile(m_Path + QLatin1Char('/') + photoFile.toString());
        if (!photo.error.isEmpty())
            cover.error =
                RecoveryRecord::tr("The photo kept in it was refused: %1").arg(photo.error);
        else if (photo.state.photo.bytes.isEmpty())
            cover.error = RecoveryRecord::tr("The photo kept in it is missing.");
        if (!cover.error.isEmpty()) {
            cover.state = {};
            return cover;
        }
        cover.state.photo.bytes = photo.state.photo.bytes;
    }
    // Going on from here, the photo is on disk already.
    QMutexLocker locker(&m_WriteMutex);
    m_WrittenPhoto = cover.state.photo.bytes;
    m_PhotoFile = photoFile.toString();
    return cover;
}

void RecoveryRecord::keep(const CoverState &p_State, const QString &p_FileName)
{
    {
        QMutexLocker locker(&m_PendingMutex);
        m_Pending = Content{p_State, p_FileName};
    }
    m_Writer.start([this] { writePending(); });
}

void RecoveryRecord::writePending()
{
    QMutexLocker writing(&m_WriteMutex);
    std::optional<Content> content;
    {
        QMutexLocker locker(&m_PendingMutex);
        content.swap(m_Pending);
    }
    // An earlier run wrote it already, or the record was removed since.
    if (!content)
        return;
    const QString error = write(*content);
    writing.unlock();
    emit kept(error);
}

QString RecoveryRecord::keepNow(const CoverState &p_State, const QString &p_FileName)
{
    QMutexLocker writing(&m_WriteMutex);
    {
        QMutexLocker locker(&m_PendingMutex);
        m_Pending.reset();
    }
    const QString error = write(Content{p_State, p_FileName});
    writing.unlock();
    emit kept(error);
    return error;
}

void RecoveryRecord::remove()
{
    QMutexLocker writing(&m_WriteMutex);
    {
        QMutexLocker locker(&m_PendingMutex);
        m_Pending.reset();
    }
    if (!m_Lock)
        return;
    QDir(m_Path).removeRecursively();
    // Unlocked only now, so that no other Quillbay finds the folder half gone.
    m_Lock.reset();
    m_WrittenPhoto.clear();
    m_PhotoFile.clear();
    QDir().rmdir(QFileInfo(m_Path).path());
}

QString RecoveryRecord::write(const Content &p_Content)
{
    QDir folder(m_Path);
    const QString parent = QFileInfo(m_Path).path();
    const QString cannotMake = RecoveryRecord::tr("The folder \"%1\" cannot be made.");
    if (!m_Lock) {
        if (!QDir().mkpath(parent))
            return cannotMake.arg(QDir::toNativeSeparators(parent));
        auto lock = ownerLock(m_Path);
        if (!lock->tryLock(0))
            return lockError(*lock, m_Path);
        m_Lock = std::move(lock);
    }
    if (!folder.exists() && !QDir().mkpath(m_Path))
        return cannotMake.arg(QDir::toNativeSeparators(m_Path));
    if (m_Generation == 0) {
        for (const QString &name : folder.entryList(QDir::Files))
            if (isPartName(name, CoverPrefix) || isPartName(name, PhotoPrefix))
                m_Generation = qMax(m_Generation, generationOf(name));
    }
    const QString number = QString::number(++m_Generation);

    const CoverState &state = p_Content.state;
    QString photoFile;
    if (!state.photo.bytes.isEmpty()) {
        photoFile = m_PhotoFile;
        if (photoFile.isEmpty() || !samePhoto(state.photo.bytes, m_WrittenPhoto)) {
            photoFile = PhotoPrefix + number + FileSuffix;
            const QString error = writeCoverFile(folder.filePath(photoFile), state);
            if (!error.isEmpty())
                return error;
        }
    }
    const QString coverFile = CoverPrefix + number + FileSuffix;
    CoverState withoutPhoto = state;
    withoutPhoto.photo.bytes.clear();
    QString error = writeCoverFile(folder.filePath(coverFile), withoutPhoto);
    if (!error.isEmpty())
        return error;

    const QJsonObject note{
        {QStringLiteral("format"), RecordFormat},
        {QStringLiteral("cover"), coverFile},
        {QStringLiteral("photo"), photoFile.isEmpty() ? QJsonValue() : QJsonValue(photoFile)},
        {QStringLiteral("file"),
         p_Content.fileName.isEmpty() ? QJsonValue() : QJsonValue(p_Content.fileName)},
        {QStringLiteral("kept"), QDateTime::currentDateTimeUtc().toString(Qt::ISODateWithMs)}};
    error = writeNote(folder.filePath(NoteFile), note);
    if (!error.isEmpty())
        return error;
    m_WrittenPhoto = state.photo.bytes;
    m_PhotoFile = photoFile;
    removeFilesBut({NoteFile, coverFile, photoFile});
    return {};
}

void RecoveryRecord::removeFilesBut(const QStringList &p_Keep) const
{
    QDir folder(m_Path);
    for (const QString &name : folder.entryList(QDir::Files | QDir::Hidden))
        if (!p_Keep.contains(name))
            folder.remove(name);
}
