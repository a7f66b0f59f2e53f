#include "coverfile.h"
#include "fixturefiles.h"
#include "recoveryrecord.h"
#include "unavailable.h"
#include "writtenbytes.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRandomGenerator>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <functional>

namespace {
const QString Owner = QStringLiteral(QUILLBAY_RECOVERY_OWNER);

CoverState coverWithPhoto(int p_PhotoBytes)
{
    CoverState state;
    state.title = {QStringLiteral("Kept Title"), QColor(10, 20, 30),
                   QFont(QStringLiteral("Carlito"))};
    state.title.font.setPointSizeF(61.5);
    state.text.text = QStringLiteral("A body\nof two lines.");
    state.titleBlockPos = QPointF(12.5, 40.25);
    QByteArray photo(p_PhotoBytes, Qt::Uninitialized);
    QRandomGenerator generator(21);
    generator.fillRange(reinterpret_cast<quint32 *>(photo.data()), p_PhotoBytes / 4);
    state.photo = {photo, QPointF(-100.0, 30.0), 0.75, 90.0};
    return state;
}

QString partOf(const QString &p_Record, const QString &p_Prefix)
{
    const QStringList names = QDir(p_Record).entryList({p_Prefix + QLatin1Char('*')}, QDir::Files);
    return names.size() == 1 ? p_Record + QLatin1Char('/') + names.first() : QString();
}

void rewriteNote(const QString &p_Record, const std::function<void(QJsonObject &)> &p_Change)
{
    const QString name = p_Record + QStringLiteral("/record.json");
    QJsonObject note = QJsonDocument::fromJson(readFile(name)).object();
    p_Change(note);
    writeFile(name, QJsonDocument(note).toJson());
}

void cutInHalf(const QString &p_FileName)
{
    QFile file(p_FileName);
    file.open(QIODevice::ReadWrite);
    file.resize(file.size() / 2);
}

// Backdates the lock far beyond the default stale time of QLockFile.
void ageLock(const QString &p_Record)
{
    QFile lock(p_Record + QStringLiteral(".lock"));
    QVERIFY(lock.open(QIODevice::ReadWrite));
    QVERIFY(lock.setFileTime(QDateTime::currentDateTime().addSecs(-3600),
                             QFileDevice::FileModificationTime));
}

using Damage = std::function<void(const QString &)>;
using Change = std::function<void(CoverState &)>;
} // namespace
Q_DECLARE_METATYPE(Damage)
Q_DECLARE_METATYPE(Change)

class TestRecovery : public QObject
{
    Q_OBJECT

private slots:
    void recordsOfOtherOwners_data();
    void recordsOfOtherOwners();
    void recordOfThisProcessIsNotOffered();
    void leftoverWithNothingKeptIsRemoved();
    void keptCoverReadsBackExactly();
    void damagedRecordIsRefused_data();
    void damagedRecordIsRefused();
    void bytesWrittenPerChange_data();
    void bytesWrittenPerChange();
    void unwritableFolderSaysWhy();
    void removedRecordIsGone();
};

void TestRecovery::recordsOfOtherOwners_data()
{
    QTest::addColumn<QString>("mode");
    QTest::addColumn<bool>("offered");
    QTest::newRow("owner killed") << QStringLiteral("die") << true;
    QTest::newRow("owner running, lock an hour old") << QStringLiteral("live") << false;
}

void TestRecovery::recordsOfOtherOwners()
{
    QFETCH(QString, mode);
    QFETCH(bool, offered);
    QTemporaryDir folder;
    QProcess owner;
    owner.start(Owner, {folder.path(), mode});
    QVERIFY(owner.waitForReadyRead(10000));
    const QString record = QString::fromLocal8Bit(owner.readLine()).trimmed();
    QVERIFY(QFileInfo(record).isDir());
    if (mode == QLatin1String("die"))
        QVERIFY(owner.waitForFinished(10000));
    else
        ageLock(record);

    auto orphans = RecoveryRecord::takeOrphans(folder.path());
    QCOMPARE(int(orphans.size()), offered ? 1 : 0);
    if (offered) {
        QCOMPARE(orphans.front()->path(), record);
        const RecoveredCover cover = orphans.front()->read();
        QCOMPARE(cover.error, QString());
        QCOMPARE(cover.state.title.text, QStringLiteral("Left behind"));
        QCOMPARE(cover.fileName, QStringLiteral("/covers/left.quillbay"));
        QVERIFY(qAbs(cover.kept.secsTo(QDateTime::currentDateTimeUtc())) < 60);
    }
    // A running owner's record stays its own, untouched.
    QVERIFY(QFileInfo::exists(record + QStringLiteral("/record.json")));

    if (!offered) {
        owner.closeWriteChannel();
        QVERIFY(owner.waitForFinished(10000));
    }
}

void TestRecovery::recordOfThisProcessIsNotOffered()
{
    QTemporaryDir folder;
    RecoveryRecord own(folder.path());
    QCOMPARE(own.keepNow(coverWithPhoto(1024), QString()), QString());
    ageLock(own.path());
    QVERIFY(RecoveryRecord::takeOrphans(folder.path()).empty());
}

void TestRecovery::leftoverWithNothingKeptIsRemoved()
{
    QTemporaryDir folder;
    const QString record = folder.filePath(QStringLiteral("0f4a2c6e-1b7d-4e59-9a3c-5d8e7f6a1b2c"));
    QVERIFY(QDir().mkpath(record));
    // Not a record's name: not Quillbay's to touch.
    QVERIFY(QDir().mkpath(folder.filePath(QStringLiteral("photos"))));
    QVERIFY(RecoveryRecord::takeOrphans(folder.path()).empty());
    QVERIFY(!QFileInfo::exists(record));
    QVERIFY(QFileInfo::exists(folder.filePath(QStringLiteral("photos"))));
}

void TestRecovery::keptCoverReadsBackExactly()
{
    QTemporaryDir folder;
    CoverState state = coverWithPhoto(64 * 1024);
    state.photo.zoom = 2.4414;
    state.photo.quarterTurns = 3;
    state.photo.mirrored = true;
    {
        RecoveryRecord record(folder.path());
        QSignalSpy kept(&record, SIGNAL(kept(QString)));
        record.keep(state, QStringLiteral("/covers/Spring Issue.quillbay"));
        QVERIFY(kept.wait(10000));
        QCOMPARE(kept.first().first().toString(), QString());
    }
    auto orphans = RecoveryRecord::takeOrphans(folder.path());
    QCOMPARE(int(orphans.size()), 1);
    const RecoveredCover cover = orphans.front()->read();
    QCOMPARE(cover.error, QString());
    QCOMPARE(cover.fileName, QStringLiteral("/covers/Spring Issue.quillbay"));
    QCOMPARE(cover.state.title.text, state.title.text);
    QCOMPARE(cover.state.title.color, state.title.color);
    QCOMPARE(cover.state.title.font, state.title.font);
    QCOMPARE(cover.state.text.text, state.text.text);
    QCOMPARE(cover.state.titleBlockPos, state.titleBlockPos);
    QCOMPARE(cover.state.photo.pos, state.photo.pos);
    QCOMPARE(cover.state.photo.scale, state.photo.scale);
    QCOMPARE(cover.state.photo.rotation, state.photo.rotation);
    QCOMPARE(cover.state.photo.zoom, state.photo.zoom);
    QCOMPARE(cover.state.photo.quarterTurns, state.photo.quarterTurns);
    QCOMPARE(cover.state.photo.mirrored, state.photo.mirrored);
    QVERIFY(cover.state.photo.bytes == state.photo.bytes);
}

void TestRecovery::damagedRecordIsRefused_data()
{
    QTest::addColumn<Damage>("damage");
    QTest::addColumn<QString>("reason");
    const QString damagedNote = QStringLiteral("Its note of what it holds is damaged.");
    QTest::newRow("note not JSON") << Damage([](const QString &p_Record) {
        writeFile(p_Record + QStringLiteral("/record.json"), "{\"cover\": ");
    }) << damagedNote;
    QTest::newRow("note points outside its folder") << Damage([](const QString &p_Record) {
        rewriteNote(p_Record, [](QJsonObject &p_Note) {
            p_Note.insert(QStringLiteral("cover"), QStringLiteral("../../cover-1.quillbay"));
        });
    }) << damagedNote;
    QTest::newRow("note of a later format") << Damage([](const QString &p_Record) {
        rewriteNote(p_Record,
                    [](QJsonObject &p_Note) { p_Note.insert(QStringLiteral("format"), 2); });
    }) << damagedNote;
    QTest::newRow("cover cut short") << Damage([](const QString &p_Record) {
        cutInHalf(partOf(p_Record, QStringLiteral("cover-")));
    }) << QStringLiteral("The cover kept in it was refused: ");
    QTest::newRow("cover replaced by a folder") << Damage([](const QString &p_Record) {
        const QString cover = partOf(p_Record, QStringLiteral("cover-"));
        QFile::remove(cover);
        QDir().mkpath(cover);
    }) << QStringLiteral("The cover kept in it was refused: It is a folder, not a cover file.");
    QTest::newRow("photo cut short") << Damage([](const QString &p_Record) {
        cutInHalf(partOf(p_Record, QStringLiteral("photo-")));
    }) << QStringLiteral("The photo kept in it was refused: ");
    QTest::newRow("photo without a photo") << Damage([](const QString &p_Record) {
        const QString photo = partOf(p_Record, QStringLiteral("photo-"));
        QFile::remove(photo);
        QFile::copy(partOf(p_Record, QStringLiteral("cover-")), photo);
    }) << QStringLiteral("The photo kept in it is missing.");
}

void TestRecovery::damagedRecordIsRefused()
{
    QFETCH(Damage, damage);
    QFETCH(QString, reason);
    QTemporaryDir folder;
    QString path;
    {
        RecoveryRecord record(folder.path());
        QCOMPARE(record.keepNow(coverWithPhoto(4096), QString()), QString());
        path = record.path();
    }
    damage(path);
    auto orphans = RecoveryRecord::takeOrphans(folder.path());
    QCOMPARE(int(orphans.size()), 1);
    const RecoveredCover cover = orphans.front()->read();
    QVERIFY2(cover.error.startsWith(reason), qPrintable(cover.error));
    QVERIFY(cover.state.title.text.isEmpty());
    QVERIFY(cover.state.photo.bytes.isEmpty());
}

void TestRecovery::bytesWrittenPerChange_data()
{
    QTest::addColumn<Change>("change");
    QTest::addColumn<bool>("photoWritten");
    QTest::newRow("title typed") << Change([](CoverState &p_State) {
        p_State.title.text += QStringLiteral(" and more");
    }) << false;
    QTest::newRow("photo moved") << Change([](CoverState &p_State) {
        p_State.photo.pos += QPointF(5.0, 5.0);
    }) << false;
    QTest::newRow("photo replaced") << Change([](CoverState &p_State) {
        p_State.photo.bytes = coverWithPhoto(3 * 1024 * 1024 + 4).photo.bytes;
    }) << true;
    QTest::newRow("photo removed")
        << Change([](CoverState &p_State) { p_State.photo.bytes.clear(); }) << false;
}

void TestRecovery::bytesWrittenPerChange()
{
    QFETCH(Change, change);
    QFETCH(bool, photoWritten);
    if (bytesWrittenSoFar() < 0)
        SKIP_UNAVAILABLE("the process's write counter in /proc/self/io");
    constexpr int PhotoBytes = 3 * 1024 * 1024;
    QTemporaryDir folder;
    RecoveryRecord record(folder.path());
    CoverState state = coverWithPhoto(PhotoBytes);
    QCOMPARE(record.keepNow(state, QString()), QString());

    change(state);
    const qint64 before = bytesWrittenSoFar();
    QCOMPARE(record.keepNow(state, QString()), QString());
    const qint64 written = bytesWrittenSoFar() - before;
    if (photoWritten)
        QVERIFY2(written >= PhotoBytes, qPrintable(QString::number(written)));
    else
        QVERIFY2(written < 16 * 1024, qPrintable(QString::number(written)));

    // Whatever was left out, the record holds the cover as it is now.
    const RecoveredCover cover = record.read();
    QCOMPARE(cover.error, QString());
    QCOMPARE(cover.state.title.text, state.title.text);
    QCOMPARE(cover.state.photo.pos, state.photo.pos);
    QVERIFY(cover.state.photo.bytes == state.photo.bytes);
}

void TestRecovery::unwritableFolderSaysWhy()
{
    QTemporaryDir temporary;
    // Not even root makes a folder below a regular file.
    const QString file = temporary.filePath(QStringLiteral("file"));
    QVERIFY(writeFile(file, "x"));
    RecoveryRecord record(file + QStringLiteral("/recovery"));
    QSignalSpy kept(&record, SIGNAL(kept(QString)));
    record.keep(coverWithPhoto(1024), QString());
    QVERIFY(kept.wait(10000));
    const QString error = kept.first().first().toString();
    QVERIFY2(error.contains(QDir::toNativeSeparators(file + QStringLiteral("/recovery"))),
             qPrintable(error));
}

void TestRecovery::removedRecordIsGone()
{
    QTemporaryDir folder;
    QString path;
    {
        RecoveryRecord record(folder.path());
        QCOMPARE(record.keepNow(coverWithPhoto(1024), QString()), QString());
        path = record.path();
        QVERIFY(QFileInfo::exists(path + QStringLiteral(".lock")));
        // A write still waiting must not bring it back.
        record.keep(coverWithPhoto(1024), QString());
        record.remove();
    }
    QVERIFY(!QFileInfo::exists(path));
    QVERIFY(!QFileInfo::exists(path + QStringLiteral(".lock")));
    QVERIFY(RecoveryRecord::takeOrphans(folder.path()).empty());
}

QTEST_MAIN(TestRecovery)
#include "tst_recovery.moc"
