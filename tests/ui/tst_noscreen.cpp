#include "coverexport.h"
#include "qposterscene.h"

#include <QGuiApplication>
#include <QRegularExpression>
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
    // 213 x 276 mm in points, exactly: 603.78 x 782.36.
    const QRegularExpression page(
        QStringLiteral("/MediaBox \\[ ?0 0 603\\.7[789]\\d* 782\\.3[56]\\d* ?\\]"));
    const QString text = QString::fromLatin1(bytes);
    QVERIFY2(page.match(text).hasMatch(), qPrintable(text.mid(text.indexOf("/MediaBox"), 60)));
}

QTEST_MAIN(TestNoScreen)
#include "tst_noscreen.moc"
