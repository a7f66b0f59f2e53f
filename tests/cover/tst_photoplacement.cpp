#include "coveritems.h"
#include "fixturefiles.h"
#include "graphicsphotoitem.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "viewmouse.h"

#include <QApplication>
#include <QBuffer>
#include <QDir>
#include <QDropEvent>
#include <QFile>
#include <QImageReader>
#include <QMimeData>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>
#include <QtEndian>

namespace {
// Collects what is written with qDebug() in the default category while it lives.
class DebugLines
{
public:
    DebugLines()
    {
        s_Lines.clear();
        s_Previous = qInstallMessageHandler(&DebugLines::handle);
    }
    ~DebugLines() { qInstallMessageHandler(s_Previous); }
    DebugLines(const DebugLines &) = delete;
    DebugLines &operator=(const DebugLines &) = delete;

    QStringList lines() const { return s_Lines; }

private:
    static void handle(QtMsgType p_Type, const QMessageLogContext &p_Context,
                       const QString &p_Message)
    {
        if (p_Type == QtDebugMsg && qstrcmp(p_Context.category, "default") == 0)
            s_Lines.append(p_Message);
        else if (s_Previous)
            s_Previous(p_Type, p_Context, p_Message);
    }

    static inline QStringList s_Lines;
    static inline QtMessageHandler s_Previous = nullptr;
};

// Names the fixture's colours so that a wrong rotation reads plainly in a failure.
QString colourName(QRgb p_Pixel)
{
    const struct
    {
        const char *name;
        QRgb rgb;
    } known[] = {{"red", qRgb(255, 0, 0)},
                 {"green", qRgb(0, 255, 0)},
                 {"blue", qRgb(0, 0, 255)},
                 {"yellow", qRgb(255, 255, 0)}};
    for (const auto &colour : known) {
        if (qAbs(qRed(p_Pixel) - qRed(colour.rgb)) < 40 &&
            qAbs(qGreen(p_Pixel) - qGreen(colour.rgb)) < 40 &&
            qAbs(qBlue(p_Pixel) - qBlue(colour.rgb)) < 40)
            return colour.name;
    }
    return QColor(p_Pixel).name();
}

QMimeData *fileDrag(const QStringList &p_FileNames)
{
    auto *data = new QMimeData;
    QList<QUrl> urls;
    for (const QString &fileName : p_FileNames)
        urls.append(QUrl::fromLocalFile(fileName));
    data->setUrls(urls);
    return data;
}
} // namespace

class TestPhotoPlacement : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fitsPhotoToPage_data();
    void fitsPhotoToPage();
    void placesPhotoOnRelease_data();
    void placesPhotoOnRelease();
    void appliesExifOrientation_data();
    void appliesExifOrientation();
    void brokenFileKeepsCurrentPhoto_data();
    void brokenFileKeepsCurrentPhoto();
    void dropImageFileOpensIt();
    void dropWarnsOnlyAfterTheDropReturns();
    void dropOfOtherDataIsRefused_data();
    void dropOfOtherDataIsRefused();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    bool writePhoto(const QString &p_Name, QSize p_Size, QColor p_Colour);

    QTemporaryDir m_Dir;
};

bool TestPhotoPlacement::writePhoto(const QString &p_Name, QSize p_Size, QColor p_Colour)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(p_Colour);
    return image.save(path(p_Name), "JPEG", 10);
}

void TestPhotoPlacement::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    QVERIFY(writePhoto("landscape.jpg", {6000, 4000}, Qt::darkGreen));
    QVERIFY(writePhoto("portrait.jpg", {3000, 4000}, Qt::darkBlue));
    QVERIFY(writePhoto("square.jpg", {4000, 4000}, Qt::darkRed));
    QVERIFY(writePhoto("small.jpg", {800, 600}, Qt::darkCyan));
    // Fitted to the page's width, 8.8125 and 11.325 units short of its height.
    QVERIFY(writePhoto("nearly-page-high.jpg", {1000, 1295}, Qt::darkMagenta));
    QVERIFY(writePhoto("short-of-page-high.jpg", {1000, 1294}, Qt::darkYellow));

    QVERIFY(writeFile(path("empty.jpg"), {}));
    QVERIFY(writeFile(path("notes.jpg"), "Not a photo, just some notes.\n"));
    QVERIFY(writeFile(path("notes.txt"), "Not a photo, just some notes.\n"));
    QVERIFY(QDir(m_Dir.path()).mkdir("folder.jpg"));

    // Cut inside the scan data: the header still promises the whole photo.
    const QByteArray whole = readFile(path("landscape.jpg"));
    QVERIFY(writeFile(path("truncated.jpg"), whole.left(whole.size() / 2)));
    QCOMPARE(QImageReader(path("truncated.jpg")).size(), QSize(6000, 4000));

    // A real small PNG whose header claims 100000 x 100000 pixels, checksum
    // redone so that the reader believes it.
    QByteArray png;
    {
        QBuffer buffer(&png);
        QImage tiny(4, 4, QImage::Format_RGB32);
        tiny.fill(Qt::gray);
        QVERIFY(tiny.save(&buffer, "PNG"));
    }
    QCOMPARE(png.mid(12, 4), QByteArray("IHDR"));
    qToBigEndian<quint32>(100000, png.data() + 16);
    qToBigEndian<quint32>(100000, png.data() + 20);
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    QVERIFY(writeFile(path("huge.png"), png));
    QCOMPARE(QImageReader(path("huge.png")).size(), QSize(100000, 100000));

    for (const char *orientation : {"3", "5", "6", "8"}) {
        const QString name = QString("orientation%1.jpg").arg(orientation);
        QFile::remove(path(name));
        QVERIFY(QFile::copy(":/fixtures/quadrants-" + name, path(name)));
    }
}

void TestPhotoPlacement::fitsPhotoToPage_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("fileSize");
    QTest::addColumn<double>("scale");
    QTest::addColumn<QSizeF>("shown");
    QTest::addColumn<int>("reported"); // -1: no scaleCalculated

    QTest::newRow("landscape spans the height")
        << "landscape.jpg" << QSize(6000, 4000) << 0.815625 << QSizeF(4893.75, 3262.5) << 815;
    QTest::newRow("portrait spans the width")
        << "portrait.jpg" << QSize(3000, 4000) << 0.8375 << QSizeF(2512.5, 3350) << 837;
    QTest::newRow("square spans the width")
        << "square.jpg" << QSize(4000, 4000) << 0.628125 << QSizeF(2512.5, 2512.5) << 628;
    QTest::newRow("small photo is enlarged, not reported")
        << "small.jpg" << QSize(800, 600) << 5.4375 << QSizeF(4350, 3262.5) << -1;
}

void TestPhotoPlacement::fitsPhotoToPage()
{
    QFETCH(QString, file);
    QFETCH(QSize, fileSize);
    QFETCH(double, scale);
    QFETCH(QSizeF, shown);
    QFETCH(int, reported);

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    QVERIFY(photo);
    QSignalSpy scaleSpy(&scene, &QPosterScene::scaleCalculated);
    QSignalSpy refusedSpy(&scene, &QPosterScene::photoNotOpened);
    DebugLines debug;

    scene.openPhoto(path(file));

    QCOMPARE(refusedSpy.count(), 0);
    // The one debug line belongs to a release; opening writes none.
    QCOMPARE(debug.lines(), QStringList());
    // Full resolution kept: only the item's scale fits it to the page.
    QCOMPARE(photo->pixmap().size(), fileSize);
    QCOMPARE(photo->scale(), scale);
    QCOMPARE(photo->sceneBoundingRect().size(), shown);
    QCOMPARE(photo->pos(), QPointF(0, 0));
    if (reported < 0) {
        QCOMPARE(scaleSpy.count(), 0);
    } else {
        QCOMPARE(scaleSpy.count(), 1);
        QCOMPARE(scaleSpy.first().first().toInt(), reported);
    }
}

void TestPhotoPlacement::placesPhotoOnRelease_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QPointF>("target");
    QTest::addColumn<QPointF>("expected");
    // The vertical position is the user's: a real drag lands only near the target.
    QTest::addColumn<bool>("keepsDraggedY");
    QTest::addColumn<QString>("debugLine");
    QTest::addColumn<bool>("byMouse");

    for (const bool byMouse : {false, true}) {
        const char *how = byMouse ? "by mouse" : "by call";
        QTest::addRow("landscape left of the page edge, %s", how)
            << "landscape.jpg" << QPointF(-3000, 200) << QPointF(-2381.25, 0) << false
            << "1893.75 2512.5" << byMouse;
        QTest::addRow("landscape right of the page edge, %s", how)
            << "landscape.jpg" << QPointF(300, 40) << QPointF(0, 0) << false << "5193.75 2512.5"
            << byMouse;
        QTest::addRow("portrait off to the right and up, %s", how)
            << "portrait.jpg" << QPointF(150, -40) << QPointF(0, -40) << true << "2512.5 2512.5"
            << byMouse;
        QTest::addRow("portrait down, leaving the top uncovered, %s", how)
            << "portrait.jpg" << QPointF(0, 500) << QPointF(0, 500) << true << "2512.5 2512.5"
            << byMouse;
        // The snap to the top takes the place of the one to the left, which
        // closing the gap then makes up for.
        QTest::addRow("portrait within 10 of the page height, %s", how)
            << "nearly-page-high.jpg" << QPointF(150, -40) << QPointF(0, 0) << false
            << "2662.5 2512.5" << byMouse;
        QTest::addRow("portrait just beyond 10 of the page height, %s", how)
            << "short-of-page-high.jpg" << QPointF(150, -40) << QPointF(0, -40) << true
            << "2512.5 2512.5" << byMouse;
    }
}

void TestPhotoPlacement::placesPhotoOnRelease()
{
    QFETCH(QString, file);
    QFETCH(QPointF, target);
    QFETCH(QPointF, expected);
    QFETCH(bool, keepsDraggedY);
    QFETCH(QString, debugLine);
    QFETCH(bool, byMouse);

    QPosterView view(nullptr);
    view.resize(600, 800);
    if (byMouse) {
        view.show();
        QVERIFY(QTest::qWaitForWindowExposed(&view));
    }
    QPosterScene *scene = view.scene();
    GraphicsPhotoItem *photo = photoOf(scene);
    scene->openPhoto(path(file));
    QCOMPARE(photo->pos(), QPointF(0, 0));

    // On the photo and clear of both text blocks.
    const QPointF grab(1800, 1500);
    DebugLines debug;
    QPointF landed = target;
    if (byMouse) {
        ViewMouse::press(&view, grab);
        ViewMouse::move(&view, grab + target / 2);
        ViewMouse::move(&view, grab + target);
        landed = photo->pos();
        // Within a viewport pixel or so of the target.
        QVERIFY2(QLineF(landed, target).length() < 10,
                 qPrintable(QString("landed at %1, %2").arg(landed.x()).arg(landed.y())));
        QCOMPARE(debug.lines().size(), 0);
        ViewMouse::release(&view, grab + target);
    } else {
        photo->setPos(target);
        scene->photoMoved(photo);
    }

    if (keepsDraggedY)
        expected.setY(landed.y());
    QCOMPARE(photo->pos(), expected);
    QCOMPARE(debug.lines().size(), 1);
    if (byMouse)
        QVERIFY2(debug.lines().first().endsWith(" 2512.5"), qPrintable(debug.lines().first()));
    else
        QCOMPARE(debug.lines().first(), debugLine);

    // Once placed, a release without movement leaves the photo where it is.
    if (byMouse) {
        ViewMouse::press(&view, grab);
        ViewMouse::release(&view, grab);
    } else {
        scene->photoMoved(photo);
    }
    QCOMPARE(photo->pos(), expected);
    QCOMPARE(debug.lines().size(), 2);
}

// The fixtures share their pixels, stored 8 x 4 (red | green over blue |
// yellow), and differ only in their EXIF orientation.
void TestPhotoPlacement::appliesExifOrientation_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QSize>("upright");
    // Top left, top right, bottom left, bottom right, as shown upright.
    QTest::addColumn<QStringList>("corners");
    QTest::addColumn<QSizeF>("shown");

    const QSize landscape(8, 4);
    const QSize portrait(4, 8);
    const QSizeF acrossWidth(2512.5, 5025);
    QTest::newRow("3: upside down")
        << "orientation3.jpg" << landscape << QStringList{"yellow", "blue", "green", "red"}
        << QSizeF(6525, 3262.5);
    QTest::newRow("6: turned a quarter clockwise")
        << "orientation6.jpg" << portrait << QStringList{"blue", "red", "yellow", "green"}
        << acrossWidth;
    QTest::newRow("8: turned a quarter anticlockwise")
        << "orientation8.jpg" << portrait << QStringList{"green", "yellow", "red", "blue"}
        << acrossWidth;
    QTest::newRow("5: mirrored across the diagonal")
        << "orientation5.jpg" << portrait << QStringList{"red", "blue", "green", "yellow"}
        << acrossWidth;
}

void TestPhotoPlacement::appliesExifOrientation()
{
    QFETCH(QString, file);
    QFETCH(QSize, upright);
    QFETCH(QStringList, corners);
    QFETCH(QSizeF, shown);

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    QSignalSpy scaleSpy(&scene, &QPosterScene::scaleCalculated);

    scene.openPhoto(path(file));

    const QImage image = photo->pixmap().toImage();
    QCOMPARE(image.size(), upright);
    const int right = upright.width() - 1;
    const int bottom = upright.height() - 1;
    QCOMPARE(
        (QStringList{colourName(image.pixel(0, 0)), colourName(image.pixel(right, 0)),
                     colourName(image.pixel(0, bottom)), colourName(image.pixel(right, bottom))}),
        corners);
    // Fitted as the shape it is upright.
    QCOMPARE(photo->sceneBoundingRect().size(), shown);
    QCOMPARE(scaleSpy.count(), 0);
}

void TestPhotoPlacement::brokenFileKeepsCurrentPhoto_data()
{
    QTest::addColumn<QString>("file");

    QTest::newRow("empty file") << path("empty.jpg");
    QTest::newRow("text file named .jpg") << path("notes.jpg");
    QTest::newRow("truncated JPEG") << path("truncated.jpg");
    QTest::newRow("PNG claiming 100000 x 100000") << path("huge.png");
    QTest::newRow("folder") << path("folder.jpg");
    QTest::newRow("missing file") << path("missing.jpg");
}

void TestPhotoPlacement::brokenFileKeepsCurrentPhoto()
{
    QFETCH(QString, file);

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    scene.openPhoto(path("small.jpg"));
    photo->setPos(-100, 0);
    const qint64 pixmapKey = photo->pixmap().cacheKey();
    const double scale = photo->scale();
    QSignalSpy scaleSpy(&scene, &QPosterScene::scaleCalculated);
    QSignalSpy refusedSpy(&scene, &QPosterScene::photoNotOpened);

    scene.openPhoto(file);

    QCOMPARE(photo->pixmap().cacheKey(), pixmapKey);
    QCOMPARE(photo->scale(), scale);
    QCOMPARE(photo->pos(), QPointF(-100, 0));
    QCOMPARE(scaleSpy.count(), 0);
    QCOMPARE(refusedSpy.count(), 1);
    QCOMPARE(refusedSpy.first().at(0).toString(), file);
    QVERIFY(!refusedSpy.first().at(1).toString().trimmed().isEmpty());
}

void TestPhotoPlacement::dropImageFileOpensIt()
{
    QPosterView view(nullptr);
    view.resize(600, 800);
    GraphicsPhotoItem *photo = photoOf(view.scene());
    QVERIFY(view.viewport()->acceptDrops());
    const QPoint at = view.viewport()->rect().center();
    QScopedPointer<QMimeData> data(fileDrag({path("portrait.jpg")}));

    QDragEnterEvent enter(at, Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QCOMPARE(enter.dropAction(), Qt::CopyAction);
    QDragMoveEvent move(at + QPoint(5, 5), Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &move);
    QVERIFY(move.isAccepted());
    QVERIFY(photo->pixmap().isNull());

    QDropEvent drop(at + QPoint(5, 5), Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // Opened once the drop has returned, so that a warning cannot block the drag's source.
    QVERIFY(photo->pixmap().isNull());
    QTRY_COMPARE(photo->pixmap().size(), QSize(3000, 4000));
    QCOMPARE(photo->scale(), 0.8375);
}

// A warning box inside the drop would hold up the file manager it came from.
void TestPhotoPlacement::dropWarnsOnlyAfterTheDropReturns()
{
    QPosterView view(nullptr);
    QSignalSpy refusedSpy(view.scene(), &QPosterScene::photoNotOpened);
    QScopedPointer<QMimeData> data(fileDrag({path("truncated.jpg")}));
    const QPoint at = view.viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    QDropEvent drop(at, Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &drop);
    QVERIFY(drop.isAccepted());
    QCOMPARE(refusedSpy.count(), 0);
    QTRY_COMPARE(refusedSpy.count(), 1);
    QCOMPARE(refusedSpy.first().first().toString(), path("truncated.jpg"));
}

void TestPhotoPlacement::dropOfOtherDataIsRefused_data()
{
    QTest::addColumn<QStringList>("files"); // empty: a text drag
    QTest::newRow("text only") << QStringList();
    QTest::newRow("text file") << QStringList{path("notes.txt")};
    QTest::newRow("text file named .jpg") << QStringList{path("notes.jpg")};
    QTest::newRow("folder") << QStringList{path("folder.jpg")};
    QTest::newRow("two photos") << QStringList{path("portrait.jpg"), path("square.jpg")};
}

void TestPhotoPlacement::dropOfOtherDataIsRefused()
{
    QFETCH(QStringList, files);

    QPosterView view(nullptr);
    view.resize(600, 800);
    GraphicsPhotoItem *photo = photoOf(view.scene());
    QSignalSpy refusedSpy(view.scene(), &QPosterScene::photoNotOpened);
    const QPoint at = view.viewport()->rect().center();
    QScopedPointer<QMimeData> data(files.isEmpty() ? new QMimeData : fileDrag(files));
    if (files.isEmpty())
        data->setText(path("portrait.jpg"));

    QDragEnterEvent enter(at, Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &enter);
    QVERIFY(!enter.isAccepted());

    QDropEvent drop(at, Qt::CopyAction, data.data(), Qt::LeftButton, {});
    QApplication::sendEvent(view.viewport(), &drop);
    QVERIFY(!drop.isAccepted());
    QVERIFY(photo->pixmap().isNull());
    QCOMPARE(refusedSpy.count(), 0);
}

QTEST_MAIN(TestPhotoPlacement)
#include "tst_photoplacement.moc"
