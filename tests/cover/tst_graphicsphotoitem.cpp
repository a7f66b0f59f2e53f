#include "graphicsphotoitem.h"

#include <QGraphicsRectItem>
#include <QGraphicsScene>
#include <QTest>

class TestGraphicsPhotoItem : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void setPixmapShowsIt();
    void cropSelection_data();
    void cropSelection();
    void cropSelectionLeavesItemAlone();
};

void TestGraphicsPhotoItem::construction()
{
    QGraphicsScene scene;
    auto *page = scene.addRect(0, 0, 100, 100);
    auto *photo = new GraphicsPhotoItem(&scene, page);

    QCOMPARE(photo->QObject::parent(), &scene);
    QCOMPARE(photo->parentItem(), page);
    QCOMPARE(photo->flags(), QGraphicsItem::ItemIsMovable);
    QVERIFY(photo->pixmap().isNull());
    QVERIFY(photo->boundingRect().isEmpty());
    QCOMPARE(photo->transformationMode(), Qt::FastTransformation);
    QCOMPARE(photo->offset(), QPointF(0, 0));
    QVERIFY(photo->qt_metacast("GraphicsPhotoItem"));
    QVERIFY(photo->qt_metacast("QGraphicsPixmapItem"));
    QCOMPARE(QByteArray(QMetaType(qMetaTypeId<GraphicsPhotoItem *>()).name()),
             QByteArray("GraphicsPhotoItem*"));
}

void TestGraphicsPhotoItem::setPixmapShowsIt()
{
    QGraphicsScene scene;
    auto *photo = new GraphicsPhotoItem(&scene, nullptr);
    scene.addItem(photo);
    QPixmap pixmap(30, 20);
    pixmap.fill(Qt::red);
    QVERIFY(QMetaObject::invokeMethod(photo, "setPixmap", Q_ARG(QPixmap, pixmap)));
    QCOMPARE(photo->boundingRect(), QRectF(0, 0, 30, 20));
    QCOMPARE(photo->pixmap().toImage(), pixmap.toImage());
}

void TestGraphicsPhotoItem::cropSelection_data()
{
    QTest::addColumn<QSize>("pixmapSize");
    QTest::addColumn<QRectF>("rect");
    QTest::addColumn<double>("rotation");
    QTest::addColumn<QSize>("expected");

    QTest::newRow("landscape scaled to 600 wide")
        << QSize(1200, 800) << QRectF(0, 0, 1200, 800) << 0.0 << QSize(600, 400);
    QTest::newRow("portrait scaled to 600 high")
        << QSize(400, 1200) << QRectF(0, 0, 400, 1200) << 0.0 << QSize(200, 600);
    QTest::newRow("tall, width wins and stays over 600 high")
        << QSize(700, 2000) << QRectF(0, 0, 700, 2000) << 0.0 << QSize(600, 1715);
    QTest::newRow("narrow, height capped, width rounded up")
        << QSize(550, 700) << QRectF(0, 0, 550, 700) << 0.0 << QSize(472, 600);
    QTest::newRow("small crop unscaled")
        << QSize(1200, 800) << QRectF(100, 100, 300, 200) << 0.0 << QSize(300, 200);
    QTest::newRow("rect read after quarter turn")
        << QSize(300, 100) << QRectF(0, 0, 100, 300) << 90.0 << QSize(100, 300);
}

void TestGraphicsPhotoItem::cropSelection()
{
    QFETCH(QSize, pixmapSize);
    QFETCH(QRectF, rect);
    QFETCH(double, rotation);
    QFETCH(QSize, expected);

    GraphicsPhotoItem photo(nullptr, nullptr);
    QPixmap pixmap(pixmapSize);
    pixmap.fill(Qt::blue);
    photo.setPixmap(pixmap);

    QPixmap crop;
    QVERIFY(QMetaObject::invokeMethod(&photo, "cropSelection", Q_RETURN_ARG(QPixmap, crop),
                                      Q_ARG(QRectF, rect), Q_ARG(double, rotation)));
    QCOMPARE(crop.size(), expected);
}

void TestGraphicsPhotoItem::cropSelectionLeavesItemAlone()
{
    GraphicsPhotoItem photo(nullptr, nullptr);
    QImage image(200, 100, QImage::Format_RGB32);
    image.fill(Qt::white);
    image.setPixel(0, 0, qRgb(255, 0, 0));
    photo.setPixmap(QPixmap::fromImage(image));

    const QPixmap crop = photo.cropSelection(QRectF(0, 0, 1, 1), 0.0);
    QCOMPARE(crop.toImage().pixelColor(0, 0), QColor(255, 0, 0));
    QCOMPARE(photo.pixmap().size(), QSize(200, 100));
    QCOMPARE(photo.rotation(), 0.0);
}

QTEST_MAIN(TestGraphicsPhotoItem)
#include "tst_graphicsphotoitem.moc"
