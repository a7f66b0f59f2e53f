#include "coverexport.h"
#include "qposterscene.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

// Run on a platform with no screen attached, as a session without a display
// is (see CMakeLists.txt).
class TestNoScreen : public QObject
{
    Q_OBJECT

private slots:
    void pdfExportNeedsNoScreen();
};

void TestNoScreen::pdfExportNeedsNoScreen()
{
    QCOMPARE(QGuiApplication::primaryScreen(), nullptr);
    QPosterScene scene(nullptr);
    scene.setTitle("No Screen");
    QTemporaryDir dir;
    const QString file = dir.filePath("cover.pdf");

    QCOMPARE(exportCoverPdf(&scene, file), QString());

    QFile pdf(file);
    QVERIFY(pdf.open(QIODevice::ReadOnly));
    const QByteArray bytes = pdf.readAll();
    QVERIFY(bytes.startsWith("%PDF-"));
    // 213 x 276 mm in points.
    QVERIFY2(bytes.contains("/MediaBox [0 0 603.78"), bytes.left(2000).constData());
}

QTEST_MAIN(TestNoScreen)
#include "tst_noscreen.moc"
