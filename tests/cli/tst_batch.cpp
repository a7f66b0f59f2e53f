#include "filesmodule.h"
#include "quillbayrun.h"
#include "testcovers.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

#include <signal.h>

// A table of covers with good rows and bad ones, as spreadsheets write
// them: every good row is written, every bad one named by its line, and
// nothing lands outside the folder or is left half-written.
class TestBatch : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void goodRowsWrittenBadRowsNamed_data();
    void goodRowsWrittenBadRowsNamed();
    void refusedTable_data();
    void refusedTable();
    void interruptedLeavesNoHalfFile();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    void writeTable(const QString &p_Name, const QByteArray &p_Data);
    QStringList everyFile() const;

    QTemporaryDir m_Dir;
    QStringList m_Covers;
};

void TestBatch::writeTable(const QString &p_Name, const QByteArray &p_Data)
{
    QFile file(path(p_Name));
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write(p_Data);
}

QStringList TestBatch::everyFile() const
{
    QStringList files;
    QDirIterator it(m_Dir.path(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext())
        files.append(QDir(m_Dir.path()).relativeFilePath(it.next()));
    files.sort();
    return files;
}

void TestBatch::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    QVERIFY(QDir(m_Dir.path()).mkpath("photos"));
    m_Covers = writeTestCovers(m_Dir.path());
    QCOMPARE(m_Covers.size(), 3);
    QVERIFY(!writeTestPhoto(path("photos/one.png"), 300, 200).isEmpty());
    QVERIFY(!writeTestPhoto(path("photos/two.png"), 200, 300).isEmpty());
}

void TestBatch::goodRowsWrittenBadRowsNamed_data()
{
    QTest::addColumn<QString>("jobs");
    QTest::newRow("one job") << "1";
    QTest::newRow("three jobs") << "3";
}

void TestBatch::goodRowsWrittenBadRowsNamed()
{
    QFETCH(QString, jobs);
    const QString folder = "out" + jobs;
    const QByteArray longTitle(100001, 'x');
    // A byte order mark, CRLF line ends, and a field over two lines.
    writeTable("rows.csv",
               "\xEF\xBB\xBF"
               "output,title,subtitle,photo,text\r\n"
               "first.pdf,\"A \"\"quoted\"\" title\",,photos/one.png,\"Two\r\nlines\"\r\n"
               "second.png,Second,,photos/two.png,\r\n"
               "../escaped.pdf,Out,,,\r\n"
               "third.jpg,Third,,photos/one.png,\r\n"
               "no-photo.pdf,Gone,,photos/none.jpg,\r\n"
               "long.pdf," +
                   longTitle + ",,,\r\n" + path("absolute.pdf").toUtf8() +
                   ",Abs,,,\r\n"
                   "first.pdf,Again,,,\r\n"
                   "fourth.pdf,\"Comma, inside\",sub,,\r\n"
                   "short.pdf,Short\r\n"
                   "nosuffix,Plain,,,\r\n");
    const QStringList before = everyFile();
    const QuillbayRun run = runQuillbay(
        {"--batch", "rows.csv", "--template", m_Covers.at(1), "--out-dir", folder, "--jobs", jobs},
        m_Dir.path());
    QCOMPARE(run.exitCode, 4);
    QCOMPARE(run.output, QByteArray());

    const QStringList written{"first.pdf", "fourth.pdf", "second.png", "third.jpg"};
    QCOMPARE(QDir(path(folder)).entryList(QDir::Files | QDir::Hidden, QDir::Name), written);
    QStringList expected = before;
    for (const QString &name : written)
        expected.append(folder + "/" + name);
    expected.sort();
    QCOMPARE(everyFile(), expected);
    QCOMPARE(QImage(path(folder + "/second.png")).size(), QSize(2513, 3263));
    QCOMPARE(QImage(path(folder + "/third.jpg")).size(), QSize(2513, 3263));

    // Each bad row by its line, in order, and the count.
    const QList<QPair<int, QByteArray>> bad = {{5, "not inside the output folder"},
                                               {7, "photos/none.jpg"},
                                               {8, "a cover holds at most"},
                                               {9, "not inside the output folder"},
                                               {10, "Line 2 writes"},
                                               {12, "fields"},
                                               {13, "does not end in .png, .jpg or .pdf"}};
    int from = 0;
    for (const auto &[line, reason] : bad) {
        const QByteArray at = "rows.csv:" + QByteArray::number(line) + ": ";
        const int found = run.errors.indexOf(at, from);
        QVERIFY2(found >= 0, at + run.errors);
        const int end = run.errors.indexOf('\n', found);
        QVERIFY2(run.errors.mid(found, end - found).contains(reason), run.errors.constData());
        from = end;
    }
    QVERIFY2(run.errors.contains("4 of 11 covers written"), run.errors.constData());
    QVERIFY2(run.errors.contains("7 rows failed"), run.errors.constData());

    // Quotes and the line break inside fields reach the cover as typed.
    const DocumentFiles *files = documentFiles();
    QVERIFY(files);
    const ReadCover first = files->readCover(path(folder + "/first.pdf"));
    QCOMPARE(first.read.cover.error, QString());
    QCOMPARE(first.read.cover.state.title.text, QStringLiteral("A \"quoted\" title"));
    QCOMPARE(first.read.cover.state.text.text, QStringLiteral("Two\nlines"));
    // An empty cell clears its text; a column left out keeps the template's.
    QCOMPARE(first.read.cover.state.subTitle.text, QString());
    QCOMPARE(first.read.cover.state.header.text, QStringLiteral("Inside"));
}

void TestBatch::refusedTable_data()
{
    QTest::addColumn<QByteArray>("table");
    QTest::addColumn<QString>("message");
    QTest::newRow("unknown column")
        << QByteArray("output,caption\na.pdf,x\n") << "rows.csv:1: Unknown column \"caption\"";
    QTest::newRow("no output column") << QByteArray("title\nx\n") << "no column \"output\"";
    QTest::newRow("quote left open")
        << QByteArray("output,title\na.pdf,x\nb.pdf,\"y\n") << "rows.csv:3: A quote";
    QTest::newRow("not UTF-8") << QByteArray("output,title\na.pdf,\xE9t\xE9\n") << "UTF-8";
}

// A table that cannot be read is refused whole, before anything is written.
void TestBatch::refusedTable()
{
    QFETCH(QByteArray, table);
    QFETCH(QString, message);
    writeTable("rows.csv", table);
    const QuillbayRun run =
        runQuillbay({"--batch", "rows.csv", "--template", m_Covers.at(0), "--out-dir", "refused"},
                    m_Dir.path());
    QCOMPARE(run.exitCode, 2);
    QVERIFY2(run.errors.contains(message.toUtf8()), run.errors.constData());
    QVERIFY(QDir(path("refused")).entryList(QDir::Files).isEmpty());
}

// Stopped with SIGINT partway, the batch ends at once with every file it
// leaves whole, and no temporary file behind.
void TestBatch::interruptedLeavesNoHalfFile()
{
    QByteArray table = "output,title,photo\n";
    constexpr int Rows = 400;
    for (int i = 0; i < Rows; ++i)
        table += "cover" + QByteArray::number(i) + ".png,Number " + QByteArray::number(i) +
                 ",photos/" + (i % 2 ? "one" : "two") + ".png\n";
    writeTable("many.csv", table);

    QProcess batch;
    batch.setEnvironment(quillbayEnvironment());
    batch.setWorkingDirectory(m_Dir.path());
    batch.start(QStringLiteral(QUILLBAY_PROGRAM),
                {"--batch", "many.csv", "--template", m_Covers.at(2), "--out-dir", "stopped",
                 "--jobs", "2"});
    QVERIFY(batch.waitForStarted());
    QTRY_VERIFY_WITH_TIMEOUT(QDir(path("stopped")).entryList({"*.png"}, QDir::Files).size() >= 2,
                             60000);
    QCOMPARE(kill(pid_t(batch.processId()), SIGINT), 0);
    QVERIFY(batch.waitForFinished(60000));
    QCOMPARE(batch.exitStatus(), QProcess::NormalExit);
    QCOMPARE(batch.exitCode(), 130);
    QVERIFY(batch.readAllStandardError().contains("Interrupted"));

    const QStringList left = QDir(path("stopped")).entryList(QDir::Files | QDir::Hidden);
    QVERIFY(left.size() < Rows);
    for (const QString &name : left) {
        QVERIFY2(name.endsWith(".png"), qPrintable(name));
        QCOMPARE(QImage(path("stopped/" + name)).size(), QSize(2513, 3263));
    }
}

QTEST_MAIN(TestBatch)
#include "tst_batch.moc"
