#include "qposterscene.h"
#include "qposterview.h"

#include <QScrollBar>
#include <QTest>

class TestQPosterView : public QObject
{
    Q_OBJECT

private slots:
    void construction();
    void fitsPageOnResize_data();
    void fitsPageOnResize();
    void resizeBackGivesSameTransform();
    void reservedSlotsChangeNothing();

private:
    static void showAt(QPosterView &p_View, QSize p_Size)
    {
        p_View.resize(p_Size);
        if (!p_View.isVisible()) {
            p_View.show();
            QVERIFY(QTest::qWaitForWindowExposed(&p_View));
        }
        QTRY_COMPARE(p_View.size(), p_Size);
    }
};

void TestQPosterView::construction()
{
    QPosterView view(nullptr);
    QPosterScene *scene = view.scene();
    QVERIFY(scene);
    QCOMPARE(scene->parent(), &view);
    QCOMPARE(view.QGraphicsView::scene(), scene);
    QCOMPARE(view.backgroundBrush(), QBrush(QColor(136, 136, 136), Qt::SolidPattern));
    QCOMPARE(view.alignment(), Qt::AlignCenter);
    QCOMPARE(view.transformationAnchor(), QGraphicsView::AnchorViewCenter);
    QCOMPARE(view.horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QCOMPARE(view.verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    QVERIFY(view.isInteractive());
    QCOMPARE(view.dragMode(), QGraphicsView::NoDrag);
}

void TestQPosterView::fitsPageOnResize_data()
{
    QTest::addColumn<QSize>("size");
    QTest::addColumn<double>("expectedScale");
    QTest::addColumn<QSize>("pageOnScreen");

    QTest::newRow("portrait 600x800") << QSize(600, 800) << 590 / 2512.5 << QSize(590, 766);
    QTest::newRow("square 700x700") << QSize(700, 700) << 690 / 3262.5 << QSize(531, 690);
    QTest::newRow("landscape 1000x500") << QSize(1000, 500) << 490 / 3262.5 << QSize(377, 490);
    QTest::newRow("tall and narrow 300x2000")
        << QSize(300, 2000) << 290 / 2512.5 << QSize(290, 377);
    // Below the margin the page stays visible, one pixel high.
    QTest::newRow("squeezed 8x8") << QSize(8, 8) << 1 / 3262.5 << QSize(1, 1);
}

void TestQPosterView::fitsPageOnResize()
{
    QFETCH(QSize, size);
    QFETCH(double, expectedScale);
    QFETCH(QSize, pageOnScreen);

    QPosterView view(nullptr);
    showAt(view, size);

    const QTransform t = view.transform();
    QVERIFY(qFuzzyCompare(t.m11(), expectedScale));
    QVERIFY(qFuzzyCompare(t.m22(), expectedScale));
    QCOMPARE(t.m12(), 0.0);
    QCOMPARE(t.m21(), 0.0);
    const QRect page = view.mapFromScene(view.scene()->sceneRect()).boundingRect();
    QVERIFY2(qAbs(page.width() - pageOnScreen.width()) <= 1,
             qPrintable(QString::number(page.width())));
    QVERIFY2(qAbs(page.height() - pageOnScreen.height()) <= 1,
             qPrintable(QString::number(page.height())));
    QVERIFY(!view.horizontalScrollBar()->isVisible());
    QVERIFY(!view.verticalScrollBar()->isVisible());
}

void TestQPosterView::resizeBackGivesSameTransform()
{
    QPosterView view(nullptr);
    showAt(view, QSize(600, 800));
    const QTransform first = view.transform();
    showAt(view, QSize(1000, 500));
    QVERIFY(view.transform() != first);
    showAt(view, QSize(600, 800));
    QCOMPARE(view.transform(), first);
}

void TestQPosterView::reservedSlotsChangeNothing()
{
    QPosterView view(nullptr);
    showAt(view, QSize(600, 800));
    const QTransform before = view.transform();
    QVERIFY(QMetaObject::invokeMethod(&view, "scale", Q_ARG(int, 200)));
    QVERIFY(QMetaObject::invokeMethod(&view, "resetPosition"));
    QCOMPARE(view.transform(), before);
}

QTEST_MAIN(TestQPosterView)
#include "tst_qposterview.moc"
