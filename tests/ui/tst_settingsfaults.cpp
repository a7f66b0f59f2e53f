#include "mainwindow.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QScreen>
#include <QSettings>
#include <QStandardPaths>
#include <QTest>

namespace {
bool writeAll(const QString &p_FileName, const QByteArray &p_Data)
{
    QFile file(p_FileName);
    return file.open(QIODevice::WriteOnly) && file.write(p_Data) == p_Data.size();
}

QByteArray randomBytes(int p_Size)
{
    // A fixed seed: a failure comes back on the next run.
    QRandomGenerator generator(20240611);
    QByteArray bytes(p_Size, '\0');
    for (char &byte : bytes)
        byte = char(generator.bounded(256));
    return bytes;
}

QByteArray readAll(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void showAndWait(QWidget &p_Widget)
{
    p_Widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p_Widget));
}
} // namespace

class TestSettingsFaults : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanupTestCase();

    void brokenSettingsGiveFirstStartWindow_data();
    void brokenSettingsGiveFirstStartWindow();
    void geometryOffEveryScreenComesBackOnScreen();

private:
    QString m_SettingsFile;
    QSize m_FirstStartSize;
};

void TestSettingsFaults::initTestCase()
{
    QStandardPaths::setTestModeEnabled(true);
    QCoreApplication::setOrganizationName("Tessaron");
    // A file of its own, so that tests running side by side never read the
    // broken ones written here.
    QCoreApplication::setApplicationName("Quillbay settings faults");
    m_SettingsFile = QSettings().fileName();
    QVERIFY(QDir().mkpath(QFileInfo(m_SettingsFile).path()));
    // The file written below is the one that the window reads.
    QVERIFY(writeAll(m_SettingsFile, "[General]\ngeometry=42\n"));
    QCOMPARE(QSettings().value("geometry").toInt(), 42);

    init();
    MainWindow window;
    showAndWait(window);
    m_FirstStartSize = window.size();
    QVERIFY(!window.isMaximized());
}

void TestSettingsFaults::init()
{
    if (QFileInfo(m_SettingsFile).isDir())
        QVERIFY(QDir(m_SettingsFile).removeRecursively());
    else
        QFile::remove(m_SettingsFile);
    QVERIFY(!QFileInfo::exists(m_SettingsFile));
}

void TestSettingsFaults::cleanupTestCase()
{
    init();
}

void TestSettingsFaults::brokenSettingsGiveFirstStartWindow_data()
{
    // The settings file as it is found at start; empty: a folder in its place.
    QTest::addColumn<QByteArray>("content");

    QTest::newRow("random bytes") << randomBytes(4096);
    const char cut[] = "[General\0\n\xFF\xFE\0geometry=@ByteArray(\x01\x02\n"
                       "state=@Variant(\n\0\0[[[\n=\n=====\n\xC3\x28\n";
    QTest::newRow("NUL bytes, an open section, cut values") << QByteArray(cut, sizeof cut - 1);
    QTest::newRow("a number and a list") << QByteArray("[General]\ngeometry=42\n"
                                                       "state=one, two, three\n");
    QTest::newRow("a rectangle and a size")
        << QByteArray("[General]\ngeometry=@Rect(0 0 100000 100000)\nstate=@Size(-1 -1)\n");
    QTest::newRow("variants of garbage")
        << QByteArray("[General]\ngeometry=@Variant(garbage)\nstate=@Variant(\\xff\\xff)\n");
    // A stream that promises a byte array of nearly 4 GiB and ends at once.
    QTest::newRow("state promising 4 GiB")
        << QByteArray("[General]\nstate=@Variant(\\0\\0\\0\\f\\0\\xff\\xff\\xff\\xfe)\n");
    QTest::newRow("folder in place of the file") << QByteArray();
}

// Whatever is found, the window opens as on a first start; and the quit
// after such a start saves the window over what was found, where it can.
void TestSettingsFaults::brokenSettingsGiveFirstStartWindow()
{
    QFETCH(QByteArray, content);
    if (content.isEmpty())
        QVERIFY(QDir().mkpath(m_SettingsFile));
    else
        QVERIFY(writeAll(m_SettingsFile, content));

    MainWindow window;
    showAndWait(window);
    QCOMPARE(window.size(), m_FirstStartSize);
    QVERIFY(!window.isMaximized());
    QVERIFY(!window.isFullScreen());

    QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    // Read from the disk: this process's own settings objects would still
    // answer from memory what could not be written.
    if (content.isEmpty()) {
        QVERIFY(QFileInfo(m_SettingsFile).isDir());
    } else {
        const QByteArray saved = readAll(m_SettingsFile);
        QVERIFY2(saved.contains("\ngeometry=@ByteArray(") && saved.contains("\nstate=@ByteArray("),
                 saved.left(200).toPercentEncoding(" =@()[]\n").constData());
    }
}

// Saved with a screen that is gone, the window still opens where it can be reached.
void TestSettingsFaults::geometryOffEveryScreenComesBackOnScreen()
{
    {
        MainWindow window;
        showAndWait(window);
        window.move(100000, 100000);
        QTRY_COMPARE(window.pos(), QPoint(100000, 100000));
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }

    MainWindow window;
    showAndWait(window);
    const QRect screen = window.screen()->availableGeometry();
    QVERIFY2(screen.intersects(window.frameGeometry()),
             qPrintable(QString("window at %1,%2 on a screen of %3 x %4")
                            .arg(window.x())
                            .arg(window.y())
                            .arg(screen.width())
                            .arg(screen.height())));
    QVERIFY(!window.isMaximized());
}

QTEST_MAIN(TestSettingsFaults)
#include "tst_settingsfaults.moc"
