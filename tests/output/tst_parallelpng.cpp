#include "parallelpng.h"
#include "unavailable.h"

#include <QImage>
#include <QProcess>
#include <QRandomGenerator>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <png.h>

namespace {
// Noise over smooth gradients, so that every filter type wins somewhere and
// the compressor finds both matches and literals.
QImage sampleImage(int p_Width, int p_Height, quint32 p_Seed)
{
    QImage image(p_Width, p_Height, QImage::Format_RGB32);
    QRandomGenerator random(p_Seed);
    for (int y = 0; y < p_Height; ++y) {
        auto *line = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < p_Width; ++x) {
            const int noise = int(random.bounded(24));
            line[x] = qRgb((x * 7 + noise) & 0xff, (y * 5 + x) & 0xff, (x / 3 + y / 2) & 0xff);
        }
    }
    return image;
}

// What libpng itself reads from the file, as 8-bit RGB; null when it refuses.
QImage decodedByLibpng(const QByteArray &p_Png)
{
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&png, p_Png.constData(), size_t(p_Png.size())))
        return QImage();
    png.format = PNG_FORMAT_RGB;
    QImage image(int(png.width), int(png.height), QImage::Format_RGB888);
    if (!png_image_finish_read(&png, nullptr, image.bits(), image.bytesPerLine(), nullptr)) {
        png_image_free(&png);
        return QImage();
    }
    return image;
}
} // namespace

class TestParallelPng : public QObject
{
    Q_OBJECT

private slots:
    void decodesToSamePixels_data();
    void decodesToSamePixels();
    void piecesDoNotGrowTheFile();
    void nullImageGivesNothing();
};

void TestParallelPng::decodesToSamePixels_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<int>("pieces");

    QTest::newRow("one row, one piece") << QSize(50, 1) << 1;
    QTest::newRow("one row, eight pieces asked") << QSize(50, 1) << 8;
    QTest::newRow("one pixel") << QSize(1, 1) << 2;
    QTest::newRow("fewer rows than pieces") << QSize(40, 5) << 8;
    for (int pieces = 1; pieces <= 8; ++pieces) {
        // 101 rows split unevenly among every count above 1.
        QTest::addRow("101 rows, %d pieces", pieces) << QSize(64, 101) << pieces;
        // Rows wider than a deflate window, so a piece's dictionary is the
        // end of the row before it.
        QTest::addRow("wide rows, %d pieces", pieces) << QSize(12000, 23) << pieces;
    }
}

void TestParallelPng::decodesToSamePixels()
{
    QFETCH(QSize, size);
    QFETCH(int, pieces);

    QImage image = sampleImage(size.width(), size.height(), quint32(size.height()));
    image.setDotsPerMeterX(11811);
    image.setDotsPerMeterY(11811);
    const QByteArray png = encodeParallelPng(image, pieces);

    const QImage byLibpng = decodedByLibpng(png);
    QVERIFY(!byLibpng.isNull());
    QCOMPARE(byLibpng.convertToFormat(QImage::Format_RGB32), image);

    QImage byToolkit;
    QVERIFY(byToolkit.loadFromData(png, "PNG"));
    QCOMPARE(byToolkit.convertToFormat(QImage::Format_RGB32), image);
    QCOMPARE(byToolkit.dotsPerMeterX(), 11811);
    QCOMPARE(byToolkit.dotsPerMeterY(), 11811);

    const QString pngcheck = QStandardPaths::findExecutable("pngcheck");
    if (pngcheck.isEmpty())
        SKIP_UNAVAILABLE("pngcheck is not installed");
    QTemporaryDir dir;
    QFile file(dir.filePath("image.png"));
    QVERIFY(file.open(QIODevice::WriteOnly));
    QCOMPARE(file.write(png), png.size());
    file.close();
    QProcess check;
    check.start(pngcheck, {file.fileName()});
    QVERIFY(check.waitForFinished());
    QVERIFY2(check.exitCode() == 0, check.readAllStandardOutput().constData());
}

// Cut into eight, a picture compresses about as well as in one piece: only
// each cut's flush and the code tables of the block after it cost more.
void TestParallelPng::piecesDoNotGrowTheFile()
{
    const QImage image = sampleImage(2000, 400, 7);
    const qsizetype whole = encodeParallelPng(image, 1).size();
    const qsizetype pieces = encodeParallelPng(image, 8).size();
    QVERIFY2(pieces <= whole + 7 * 128,
             qPrintable(QStringLiteral("%1 against %2").arg(pieces).arg(whole)));
}

void TestParallelPng::nullImageGivesNothing()
{
    QVERIFY(encodeParallelPng(QImage(), 4).isEmpty());
}

QTEST_GUILESS_MAIN(TestParallelPng)
#include "tst_parallelpng.moc"
