#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "qposterscene.h"

#include <QGraphicsSceneMouseEvent>
#include <QGraphicsTextItem>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

namespace {
// A left-button drag as the scene receives it from a view, to any distance
// beyond the page and the view.
void sceneDrag(QGraphicsScene *p_Scene, QPointF p_From, QPointF p_To)
{
    const auto send = [&](QEvent::Type p_Type, QPointF p_At, Qt::MouseButtons p_Buttons) {
        QGraphicsSceneMouseEvent event(p_Type);
        event.setScenePos(p_At);
        event.setScreenPos(p_At.toPoint());
        event.setButtonDownScenePos(Qt::LeftButton, p_From);
        event.setButtonDownScreenPos(Qt::LeftButton, p_From.toPoint());
        event.setButton(p_Type == QEvent::GraphicsSceneMouseMove ? Qt::NoButton : Qt::LeftButton);
        event.setButtons(p_Buttons);
        QCoreApplication::sendEvent(p_Scene, &event);
    };
    send(QEvent::GraphicsSceneMousePress, p_From, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, (p_From + p_To) / 2, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseMove, p_To, Qt::LeftButton);
    send(QEvent::GraphicsSceneMouseRelease, p_To, Qt::NoButton);
}
} // namespace

// Whatever the user lets go of stays within reach of the mouse: a band of it
// on the page, a tenth of the page (326.25 units high, 251.25 wide).
class TestReach : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void photoReleasedFarAwayComesBack_data();
    void photoReleasedFarAwayComesBack();
    void openedPhotoAppearsOnPage_data();
    void openedPhotoAppearsOnPage();
    void textBlockReleasedOffPage_data();
    void textBlockReleasedOffPage();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    QTemporaryDir m_Dir;
};

void TestReach::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    const struct
    {
        const char *name;
        QSize size;
    } photos[] = {
        {"portrait.jpg", {3000, 4000}}, {"landscape.jpg", {6000, 4000}}, {"wide.jpg", {1600, 900}}};
    for (const auto &photo : photos) {
        QImage image(photo.size, QImage::Format_RGB32);
        image.fill(Qt::darkBlue);
        QVERIFY(image.save(path(photo.name), "JPEG", 10));
    }
}

void TestReach::photoReleasedFarAwayComesBack_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPointF>("releasedAt");
    QTest::addColumn<QPointF>("expected");

    // The portrait photo is 2512.5 x 3350 on the page, the landscape one 4893.75 x 3262.5.
    QTest::newRow("portrait far above")
        << "portrait.jpg" << QPointF(0, -10000) << QPointF(0, 326.25 - 3350);
    QTest::newRow("portrait far below")
        << "portrait.jpg" << QPointF(0, 10000) << QPointF(0, 3262.5 - 326.25);
    QTest::newRow("portrait far left") << "portrait.jpg" << QPointF(-10000, 700) << QPointF(0, 700);
    QTest::newRow("portrait far right and below")
        << "portrait.jpg" << QPointF(10000, 4000) << QPointF(0, 3262.5 - 326.25);
    QTest::newRow("portrait just within reach")
        << "portrait.jpg" << QPointF(0, 2900) << QPointF(0, 2900);
    QTest::newRow("landscape far left and below")
        << "landscape.jpg" << QPointF(-10000, 5000) << QPointF(2512.5 - 4893.75, 0);
    QTest::newRow("landscape far right and above")
        << "landscape.jpg" << QPointF(10000, -5000) << QPointF(0, 0);
}

void TestReach::photoReleasedFarAwayComesBack()
{
    QFETCH(QString, file);
    QFETCH(QPointF, releasedAt);
    QFETCH(QPointF, expected);

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    scene.openPhoto(path(file));
    photo->setPos(releasedAt);
    scene.photoMoved(photo);
    QCOMPARE(photo->pos(), expected);
}

void TestReach::openedPhotoAppearsOnPage_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QPointF>("releasedAt");
    QTest::addColumn<QString>("second");
    QTest::addColumn<QPointF>("expected");

    // 16:9 fills the page's height 5800 wide: its right-most crop is at -3287.5.
    QTest::newRow("16:9 at its right-most crop, then a portrait")
        << "wide.jpg" << QPointF(-3287.5, 0) << "portrait.jpg" << QPointF(0, 0);
    QTest::newRow("portrait dragged down, then a landscape")
        << "portrait.jpg" << QPointF(0, 2500) << "landscape.jpg" << QPointF(0, 0);
    QTest::newRow("portrait dragged up, then a portrait")
        << "portrait.jpg" << QPointF(0, -3000) << "portrait.jpg" << QPointF(0, -3000);
}

void TestReach::openedPhotoAppearsOnPage()
{
    QFETCH(QString, first);
    QFETCH(QPointF, releasedAt);
    QFETCH(QString, second);
    QFETCH(QPointF, expected);

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    scene.openPhoto(path(first));
    photo->setPos(releasedAt);
    scene.photoMoved(photo);
    QCOMPARE(photo->pos(), releasedAt);

    scene.openPhoto(path(second));
    QCOMPARE(photo->pos(), expected);
    QVERIFY(photo->sceneBoundingRect().intersects(scene.sceneRect()));
}

void TestReach::textBlockReleasedOffPage_data()
{
    QTest::addColumn<bool>("title");
    QTest::addColumn<QPointF>("by");
    QTest::addColumn<bool>("comesBack");

    for (const bool title : {true, false}) {
        const char *block = title ? "title" : "header";
        QTest::addRow("%s wholly off the left", block) << title << QPointF(-4000, 0) << true;
        QTest::addRow("%s wholly off the right", block) << title << QPointF(4000, 0) << true;
        QTest::addRow("%s wholly off the top", block) << title << QPointF(0, -4000) << true;
        QTest::addRow("%s wholly off the bottom", block) << title << QPointF(0, 4000) << true;
        QTest::addRow("%s off beyond a corner", block) << title << QPointF(-4000, 4000) << true;
        QTest::addRow("%s partly off the right", block) << title << QPointF(1500, 0) << false;
        QTest::addRow("%s partly off the top", block) << title << QPointF(0, -500) << false;
    }
}

void TestReach::textBlockReleasedOffPage()
{
    QFETCH(bool, title);
    QFETCH(QPointF, by);
    QFETCH(bool, comesBack);

    QPosterScene scene(nullptr);
    scene.setTitle("Sample Title");
    scene.setHeader("Bright News");
    QGraphicsTextItem *grabbed = textsOf(&scene).at(title ? 0 : 2);
    QGraphicsItem *block = grabbed->parentItem();
    const QRectF page = scene.sceneRect();
    const QRectF released = block->sceneBoundingRect().translated(by);
    QCOMPARE(released.intersects(page), !comesBack);

    const QPointF from = grabbed->sceneBoundingRect().center();
    sceneDrag(&scene, from, from + by);

    const QRectF bounds = block->sceneBoundingRect();
    if (!comesBack) {
        QCOMPARE(bounds, released);
        return;
    }
    // Back the shortest way: just the band on the page, along the way it left.
    const QRectF onPage = bounds.intersected(page);
    QCOMPARE(onPage.width(), by.x() == 0 ? released.width() : qMin(251.25, bounds.width()));
    QCOMPARE(onPage.height(), by.y() == 0 ? released.height() : qMin(326.25, bounds.height()));
}

QTEST_MAIN(TestReach)
#include "tst_reach.moc"
