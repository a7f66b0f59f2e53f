#include "coverexport.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "testphotos.h"
#include "viewmouse.h"

#include <QApplication>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QtMath>

// Drags and arrow-key nudges at several zooms, read back from the exported
// image: the photo never uncovers what the fitted photo covers. A landscape
// photo fitted covers the whole page; a portrait one spans the page's width
// and may be moved up and down, as far as the page's reach band lets it.
class TestPlacementRules : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void photoStaysCovering_data();
    void photoStaysCovering();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<MainWindow> m_Window;
    QPosterView *m_View = nullptr;
    QPosterScene *m_Scene = nullptr;
};

namespace {
enum class Move
{
    Nudges,
    Drag,
};

// Whether the page pixel at p_X, p_Y of the export is paper white: the photo
// and the sample texts hold no white.
bool isWhite(const QImage &p_Image, int p_X, int p_Y)
{
    return p_Image.pixel(p_X, p_Y) == qRgb(255, 255, 255);
}
} // namespace
Q_DECLARE_METATYPE(Move)

void TestPlacementRules::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    for (const auto &[name, size] : {std::pair{"portrait.png", QSize(300, 400)},
                                     std::pair{"landscape.png", QSize(600, 400)}}) {
        QVERIFY(markedPhoto(size).save(path(name)));
    }
}

void TestPlacementRules::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    m_View = m_Window->findChild<QPosterView *>();
    m_Scene = m_View->scene();
}

void TestPlacementRules::cleanup()
{
    m_Window.reset();
}

void TestPlacementRules::photoStaysCovering_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<double>("zoom");
    QTest::addColumn<Move>("move");
    QTest::addColumn<QPointF>("direction");
    QTest::addColumn<bool>("mirrored");
    const std::pair<const char *, QPointF> directions[] = {
        {"left", {-1, 0}}, {"right", {1, 0}}, {"up", {0, -1}}, {"down", {0, 1}}};
    for (const char *photo : {"portrait", "landscape"}) {
        for (const bool mirrored : {false, true}) {
            for (const double zoom : {1.0, 3.0}) {
                for (const auto &[name, direction] : directions) {
                    for (const Move move : {Move::Nudges, Move::Drag}) {
                        QTest::addRow("%s%s, zoom %g, %s %s", photo, mirrored ? " mirrored" : "",
                                      zoom, move == Move::Nudges ? "ten nudges" : "a drag", name)
                            << QString::fromLatin1(photo) + ".png" << zoom << move << direction
                            << mirrored;
                    }
                }
            }
        }
    }
}

void TestPlacementRules::photoStaysCovering()
{
    QFETCH(QString, photo);
    QFETCH(double, zoom);
    QFETCH(Move, move);
    QFETCH(QPointF, direction);
    QFETCH(bool, mirrored);
    m_Scene->openPhoto(path(photo));
    if (mirrored)
        m_Scene->flipPhotoHorizontal();
    const QRectF page = m_Scene->sceneRect();
    if (zoom > 1.0)
        m_Scene->zoomPhoto(zoom, page.center());
    QCOMPARE(m_Scene->photoState().zoom, zoom);

    if (move == Move::Nudges) {
        m_View->setFocus();
        const Qt::Key key = direction.x() < 0   ? Qt::Key_Left
                            : direction.x() > 0 ? Qt::Key_Right
                            : direction.y() < 0 ? Qt::Key_Up
                                                : Qt::Key_Down;
        for (int i = 0; i < 10; ++i)
            QTest::keyClick(m_View, key);
    } else {
        const QPointF from(page.center().x(), page.height() * 0.45);
        ViewMouse::drag(m_View, from, from + direction * 700);
    }

    const QString fileName = path("cover.png");
    QCOMPARE(exportCoverImage(m_Scene, fileName), QString());
    const QImage image(fileName);
    QVERIFY(!image.isNull());
    const QRectF photoOnPage = m_Scene->photoItem()->sceneBoundingRect() & page;
    QVERIFY(!photoOnPage.isEmpty());
    // Landscape: the whole page stays covered. Portrait: every row the photo
    // lies across, from edge to edge.
    const bool landscape = photo.startsWith("landscape");
    const int top = landscape ? 0 : qCeil(photoOnPage.top()) + 1;
    const int bottom = landscape ? image.height() - 1 : qFloor(photoOnPage.bottom()) - 1;
    if (landscape)
        QCOMPARE(photoOnPage, page);
    else
        QVERIFY(photoOnPage.height() >= page.height() * 0.1);
    for (int y = top; y <= bottom; ++y) {
        QVERIFY2(!isWhite(image, 0, y), qPrintable(QString("left edge, row %1").arg(y)));
        QVERIFY2(!isWhite(image, image.width() - 1, y),
                 qPrintable(QString("right edge, row %1").arg(y)));
    }
    for (int x = 0; x < image.width(); x += 7) {
        QVERIFY2(!isWhite(image, x, top), qPrintable(QString("top row, column %1").arg(x)));
        QVERIFY2(!isWhite(image, x, bottom), qPrintable(QString("bottom row, column %1").arg(x)));
    }
}

QTEST_MAIN(TestPlacementRules)
#include "tst_placementrules.moc"
