#include "filesmodule.h"
#include "outputchecks.h"
#include "quillbayrun.h"
#include "testcovers.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QtTest>

// The command line as a user types it into a shell without a display: each
// run's exit status, its message, and the file it writes or leaves alone.
class TestCommandLine : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void runs_data();
    void runs();
    void overwriteReplacesOnlyWhenAsked();
    void setAndPhotoReachTheCover();
    void pdfOpensAsInput();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    QByteArray readAll(const QString &p_Name) const;

    QTemporaryDir m_Dir;
    QStringList m_Covers;
};

QByteArray TestCommandLine::readAll(const QString &p_Name) const
{
    QFile file(path(p_Name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void TestCommandLine::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    m_Covers = writeTestCovers(m_Dir.path());
    QCOMPARE(m_Covers.size(), 3);
    QVERIFY(!writeTestPhoto(path("photo.png"), 300, 200).isEmpty());
    QFile notACover(path("notes.quillbay"));
    QVERIFY(notACover.open(QIODevice::WriteOnly));
    notACover.write("just some notes\n");
}

void TestCommandLine::runs_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<int>("exitCode");
    // Found on the standard error, or for help and the version on the output.
    QTest::addColumn<QString>("message");
    // The file written, and how it starts; none for a run that writes nothing.
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("magic");

    const QString cover = QStringLiteral("cover2.quillbay");
    const QByteArray png("\x89PNG\r\n\x1A\n");
    const QByteArray jpeg("\xFF\xD8\xFF");
    const QByteArray pdf("%PDF-");

    QTest::newRow("help") << QStringList{"--help"} << 0 << "Exit status"
                          << "" << QByteArray();
    QTest::newRow("version") << QStringList{"--version"} << 0 << "Quillbay 1."
                             << "" << QByteArray();
    QTest::newRow("png") << QStringList{"--export", "a.png", cover} << 0 << ""
                         << "a.png" << png;
    QTest::newRow("jpeg") << QStringList{"--export", "a.jpg", cover} << 0 << ""
                          << "a.jpg" << jpeg;
    QTest::newRow("pdf") << QStringList{"--export", "a.pdf", cover} << 0 << ""
                         << "a.pdf" << pdf;
    QTest::newRow("pdf for print")
        << QStringList{"--export", "b.pdf", "--type", "pdf-print", cover} << 0 << ""
        << "b.pdf" << pdf;
    QTest::newRow("type over the name")
        << QStringList{"--export", "a.dat", "--type", "png", cover} << 0 << ""
        << "a.dat" << png;
    QTest::newRow("name in capitals") << QStringList{"--export", "c.PDF", cover} << 0 << ""
                                      << "c.PDF" << pdf;

    QTest::newRow("two files") << QStringList{"a.quillbay", "b.quillbay"} << 1 << "one too many"
                               << "" << QByteArray();
    QTest::newRow("unknown option") << QStringList{"--frobnicate"} << 1 << "Unknown option"
                                    << "" << QByteArray();
    QTest::newRow("export of nothing") << QStringList{"--export", "x.png"} << 1 << "needs the cover"
                                       << "" << QByteArray();
    QTest::newRow("two covers to export")
        << QStringList{"--export", "x.png", cover, cover} << 1 << "one too many"
        << "" << QByteArray();
    QTest::newRow("unknown type") << QStringList{"--export", "x.png", "--type", "gif", cover} << 1
                                  << "Unknown type \"gif\""
                                  << "" << QByteArray();
    QTest::newRow("no type in the name")
        << QStringList{"--export", "x.dat", cover} << 1 << "not told by its name"
        << "" << QByteArray();
    QTest::newRow("unknown role") << QStringList{"--export", "x.png", "--set", "caption=x", cover}
                                  << 1 << "ROLE=TEXT"
                                  << "" << QByteArray();
    QTest::newRow("set without export")
        << QStringList{"--set", "title=x", cover} << 1 << "--set goes with --export"
        << "" << QByteArray();
    QTest::newRow("export and batch") << QStringList{"--export", "x.png", "--batch", "r.csv", cover}
                                      << 1 << "cannot be given together"
                                      << "" << QByteArray();
    QTest::newRow("batch without template")
        << QStringList{"--batch", "r.csv", "--out-dir", "out"} << 1 << "--template"
        << "" << QByteArray();
    QTest::newRow("no jobs") << QStringList{"--batch",   "r.csv", "--template", cover,
                                            "--out-dir", "out",   "--jobs",     "0"}
                             << 1 << "--jobs takes a number"
                             << "" << QByteArray();

    QTest::newRow("not a cover") << QStringList{"--export", "x.png", "notes.quillbay"} << 2
                                 << "notes.quillbay: "
                                 << "" << QByteArray();
    QTest::newRow("no such cover")
        << QStringList{"--export", "x.png", "gone.quillbay"} << 2 << "gone.quillbay: "
        << "" << QByteArray();
    QTest::newRow("no such photo")
        << QStringList{"--export", "x.png", "--photo", "gone.jpg", cover} << 2 << "gone.jpg: "
        << "" << QByteArray();
    QTest::newRow("a text over the limit")
        << QStringList{"--export", "x.png", "--set", "title=" + QString(100001, 'x'), cover} << 2
        << "a cover holds at most"
        << "" << QByteArray();
    QTest::newRow("folder that is not there")
        << QStringList{"--export", "nowhere/x.png", cover} << 3 << "was not written"
        << "" << QByteArray();
}

void TestCommandLine::runs()
{
    QFETCH(QStringList, arguments);
    QFETCH(int, exitCode);
    QFETCH(QString, message);
    QFETCH(QString, written);
    QFETCH(QByteArray, magic);

    const QStringList before = QDir(m_Dir.path()).entryList(QDir::Files);
    const QuillbayRun run = runQuillbay(arguments, m_Dir.path());
    QCOMPARE(run.exitCode, exitCode);
    const QByteArray shown = exitCode == 0 && written.isEmpty() ? run.output : run.errors;
    QVERIFY2(shown.contains(message.toUtf8()), run.errors.constData());
    if (exitCode == 1)
        QVERIFY2(run.errors.contains("--help"), run.errors.constData());
    if (written.isEmpty()) {
        QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files), before);
    } else {
        QVERIFY(readAll(written).startsWith(magic));
        QVERIFY(QFile::remove(path(written)));
    }
}

void TestCommandLine::overwriteReplacesOnlyWhenAsked()
{
    QFile old(path("kept.png"));
    QVERIFY(old.open(QIODevice::WriteOnly));
    old.write("the user's own file");
    old.close();
    const QStringList arguments{"--export", "kept.png", m_Covers.at(0)};
    const QuillbayRun refused = runQuillbay(arguments, m_Dir.path());
    QCOMPARE(refused.exitCode, 3);
    QVERIFY(refused.errors.contains("--overwrite"));
    QCOMPARE(readAll("kept.png"), QByteArray("the user's own file"));

    QCOMPARE(runQuillbay(arguments + QStringList{"--overwrite"}, m_Dir.path()).exitCode, 0);
    QCOMPARE(QImage(path("kept.png")).size(), QSize(2513, 3263));
}

// The texts set and the photo given are what the PDF's cover holds when it
// is opened again: the photo as its own file's bytes.
void TestCommandLine::setAndPhotoReachTheCover()
{
    const QString body = QStringLiteral("Two lines,\n\"quoted\" — and 🙂");
    const QuillbayRun run =
        runQuillbay({"--export", "set.pdf", "--set", "title=New title", "--set", "text=" + body,
                     "--set", "header=", "--photo", "photo.png", m_Covers.at(1)},
                    m_Dir.path());
    QCOMPARE(run.exitCode, 0);
    QCOMPARE(run.errors, QByteArray());
    const DocumentFiles *files = documentFiles();
    QVERIFY(files);
    const ReadCover read = files->readCover(path("set.pdf"));
    QCOMPARE(read.read.cover.error, QString());
    const CoverState &state = read.read.cover.state;
    QCOMPARE(state.title.text, QStringLiteral("New title"));
    QCOMPARE(state.subTitle.text, QStringLiteral("The garden issue"));
    QCOMPARE(state.header.text, QString(""));
    QCOMPARE(state.text.text, body);
    QCOMPARE(state.photo.bytes, readAll("photo.png"));
    // A landscape photo spans the page's height, as the window fits it.
    QCOMPARE(state.photo.rotation, 0.0);
    QVERIFY(qAbs(state.photo.scale * 200 - 3262.5) < 1.0);
}

// A Quillbay PDF as the input draws the cover it carries, pixel for pixel,
// even once another program has changed the file.
void TestCommandLine::pdfOpensAsInput()
{
    const QString cover = m_Covers.at(2);
    QCOMPARE(runQuillbay({"--export", "from-cover.png", cover}, m_Dir.path()).exitCode, 0);
    QCOMPARE(runQuillbay({"--export", "carrier.pdf", cover}, m_Dir.path()).exitCode, 0);
    QCOMPARE(runQuillbay({"--export", "from-pdf.png", "carrier.pdf"}, m_Dir.path()).exitCode, 0);
    const QImage fromCover(path("from-cover.png"));
    QVERIFY(!fromCover.isNull());
    QCOMPARE(QImage(path("from-pdf.png")), fromCover);

    // Changed by another program since: the cover inside is used, and the user told.
    QFile carrier(path("carrier.pdf"));
    QVERIFY(carrier.open(QIODevice::Append));
    carrier.write("\n% an update by another tool\n");
    carrier.close();
    const QuillbayRun changed =
        runQuillbay({"--export", "from-changed.png", "carrier.pdf"}, m_Dir.path());
    QCOMPARE(changed.exitCode, 0);
    QVERIFY2(changed.errors.contains("was changed after Quillbay wrote it"),
             changed.errors.constData());
    QCOMPARE(QImage(path("from-changed.png")), fromCover);
}

QTEST_MAIN(TestCommandLine)
#include "tst_commandline.moc"
