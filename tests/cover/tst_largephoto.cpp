#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "qposterscene.h"

#include <QGraphicsItem>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

namespace {
// 33.6 megapixels: decoded as 32-bit pixels, just over 128 MiB.
const QSize LargeSize(5600, 6000);

// A colour JPEG of p_Size, red above and blue below the middle. An indexed
// image keeps the memory spent on writing it to a quarter of the decoded size.
bool writeLargeJpeg(const QString &p_FileName, QSize p_Size)
{
    QImage image(p_Size, QImage::Format_Indexed8);
    image.setColorTable({qRgb(220, 20, 20), qRgb(20, 20, 220)});
    for (int y = 0; y < image.height(); ++y)
        memset(image.scanLine(y), y < image.height() / 2 ? 0 : 1, size_t(image.width()));
    return image.save(p_FileName, "JPEG", 90);
}

bool near(QRgb p_Pixel, QRgb p_Expected)
{
    return qAbs(qRed(p_Pixel) - qRed(p_Expected)) <= 8 &&
           qAbs(qGreen(p_Pixel) - qGreen(p_Expected)) <= 8 &&
           qAbs(qBlue(p_Pixel) - qBlue(p_Expected)) <= 8;
}

} // namespace

// Photos of today's cameras decode to more memory than some image readers
// allow by default; the cover takes them all up to its own pixel limit.
class TestLargePhoto : public QObject
{
    Q_OBJECT

private slots:
    void photoOver128MiBOpens();
};

void TestLargePhoto::photoOver128MiBOpens()
{
    QVERIFY(qint64(LargeSize.width()) * LargeSize.height() * 4 > 128 * 1024 * 1024);
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString fileName = dir.filePath("large.jpg");
    QVERIFY(writeLargeJpeg(fileName, LargeSize));

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    QVERIFY(photo);
    QSignalSpy refusedSpy(&scene, &QPosterScene::photoNotOpened);
    scene.openPhoto(fileName);

    QCOMPARE(refusedSpy.count(), 0);
    QCOMPARE(photo->pixmap().size(), LargeSize);
    const QImage shown = photo->pixmap().toImage();
    QVERIFY(near(shown.pixel(0, 0), qRgb(220, 20, 20)));
    QVERIFY(near(shown.pixel(LargeSize.width() - 1, LargeSize.height() - 1), qRgb(20, 20, 220)));
    // Taller than wide, so it spans the page's width.
    QCOMPARE(photo->scale(), scene.sceneRect().width() / LargeSize.width());
}

QTEST_MAIN(TestLargePhoto)
#include "tst_largephoto.moc"
