#include "windowfit.h"

#include <QGuiApplication>
#include <QScreen>
#include <QTest>
#include <QWidget>

class TestWindowFit : public QObject
{
    Q_OBJECT

private slots:
    void fitsIntoScreen_data();
    void fitsIntoScreen();
    void maximisedIsLeftAlone();
};

void TestWindowFit::fitsIntoScreen_data()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QPoint corner = available.topLeft();
    QTest::addColumn<QRect>("geometry");
    // Whether the window must stay exactly as it was.
    QTest::addColumn<bool>("kept");
    QTest::newRow("twice the screen")
        << QRect(corner + QPoint(40, 30), available.size() * 2) << false;
    QTest::newRow("too wide only")
        << QRect(corner + QPoint(200, 50), QSize(available.width() + 300, 300)) << false;
    QTest::newRow("too high, off the left")
        << QRect(corner + QPoint(-500, 20), QSize(300, available.height() + 100)) << false;
    QTest::newRow("fits") << QRect(corner + QPoint(50, 60), available.size() / 2) << true;
    // A window that fits in size may lie partly off the screen on purpose.
    QTest::newRow("fits, partly off the right")
        << QRect(corner + QPoint(available.width() - 100, 60), available.size() / 2) << true;
}

void TestWindowFit::fitsIntoScreen()
{
    QFETCH(QRect, geometry);
    QFETCH(bool, kept);

    QWidget window;
    window.setGeometry(geometry);
    fitIntoScreen(&window);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    if (kept) {
        QCOMPARE(window.geometry(), geometry);
        return;
    }
    const QRect frame = window.frameGeometry();
    QVERIFY2(available.contains(frame), qPrintable(QString("%1,%2 %3x%4")
                                                       .arg(frame.x())
                                                       .arg(frame.y())
                                                       .arg(frame.width())
                                                       .arg(frame.height())));
    // Only what is too large shrinks, and then to nearly the whole screen.
    QCOMPARE(window.width() < geometry.width(), geometry.width() > available.width());
    QCOMPARE(window.height() < geometry.height(), geometry.height() > available.height());
    QVERIFY(window.width() >= qMin(geometry.width(), available.width() * 9 / 10));
    QVERIFY(window.height() >= qMin(geometry.height(), available.height() * 9 / 10));
}

void TestWindowFit::maximisedIsLeftAlone()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    const QRect normal(available.topLeft(), available.size() * 2);
    QWidget window;
    window.setGeometry(normal);
    window.setWindowState(Qt::WindowMaximized);
    fitIntoScreen(&window);
    QCOMPARE(window.geometry(), normal);
}

QTEST_MAIN(TestWindowFit)
#include "tst_windowfit.moc"
