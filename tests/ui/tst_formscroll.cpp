#include "mainwindow.h"
#include "ownsettings.h"
#include "ui_mainwindow.h"

#include <QApplication>
#include <QBoxLayout>
#include <QScreen>
#include <QScrollArea>
#include <QTest>
#include <QToolButton>

namespace {
// What the offscreen platform's one screen holds whole: a form at half scale
// (QT_SCALE_FACTOR=0.5, 1600x1200) and not at full scale (800x600).
constexpr int TallScreen = 1000;

QRect availableArea()
{
    return QGuiApplication::primaryScreen()->availableGeometry();
}

QString describe(const QRect &p_Rect)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(p_Rect.x())
        .arg(p_Rect.y())
        .arg(p_Rect.width())
        .arg(p_Rect.height());
}

// Whether all of p_Widget shows in p_Area's viewport.
bool inView(QScrollArea *p_Area, QWidget *p_Widget)
{
    const QRect shown(p_Widget->mapTo(p_Area->viewport(), QPoint()), p_Widget->size());
    return p_Area->viewport()->rect().contains(shown);
}
} // namespace

// The window as the program opens it, on a screen that holds the form and on
// one too short for it.
class TestFormScroll : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void formFollowsTheScreen();
    void tabScrollsEachControlIntoView();

private:
    QScrollArea *formScroll() const;

    OwnSettings m_Settings;
    std::unique_ptr<MainWindow> m_Window;
};

void TestFormScroll::initTestCase()
{
    QVERIFY(m_Settings.isValid());
}

void TestFormScroll::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->fitToScreen();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
}

void TestFormScroll::cleanup()
{
    m_Window.reset();
}

QScrollArea *TestFormScroll::formScroll() const
{
    QWidget *panel = m_Window->findChild<QWidget *>("widget");
    for (QScrollArea *area : m_Window->findChildren<QScrollArea *>())
        if (area->widget() == panel)
            return area;
    return nullptr;
}

void TestFormScroll::formFollowsTheScreen()
{
    const QRect available = availableArea();
    QVERIFY2(available.contains(m_Window->frameGeometry()),
             qPrintable(describe(m_Window->frameGeometry()) + " on " + describe(available)));

    if (available.height() >= TallScreen) {
        // Exactly the form's tree: every element of the bare form is there,
        // of its class, under its parent, and nothing scrolls.
        QMainWindow bare;
        Ui::MainWindow form;
        form.setupUi(&bare);
        for (QObject *element : bare.findChildren<QObject *>()) {
            if (element->objectName().isEmpty())
                continue;
            const QString name = element->objectName();
            QObject *ours = m_Window->findChild<QObject *>(name);
            QVERIFY2(ours, qPrintable(name));
            QCOMPARE(ours->metaObject()->className(), element->metaObject()->className());
            QCOMPARE(ours->parent()->objectName(), element->parent()->objectName());
        }
        QVERIFY(m_Window->findChildren<QScrollArea *>().isEmpty());
        return;
    }

    // The panel scrolls in the panel's place, left of the preview, at its own width.
    QScrollArea *area = formScroll();
    QVERIFY(area);
    auto *row = qobject_cast<QBoxLayout *>(m_Window->centralWidget()->layout());
    QCOMPARE(row->indexOf(area), 0);
    QCOMPARE(row->indexOf(m_Window->findChild<QWidget *>("widget_2")), 1);
    QWidget *panel = area->widget();
    QCOMPARE(panel->width(), panel->sizeHint().width());
    QVERIFY(panel->height() > area->viewport()->height());
    // Short enough for a task bar and a title bar too: at most 960 of 1080 pixels.
    QVERIFY2(m_Window->minimumHeight() <= available.height() * 8 / 9,
             qPrintable(QString::number(m_Window->minimumHeight())));
}

// Tab from the title field through every control of the form: each shows
// whole as it takes the focus, the last ones included.
void TestFormScroll::tabScrollsEachControlIntoView()
{
    QVERIFY2(availableArea().height() < TallScreen, "needs the short screen");
    QScrollArea *area = formScroll();
    QVERIFY(area);
    // Half the form shows at a time.
    m_Window->resize(m_Window->width(), 300);
    QTRY_COMPARE(m_Window->height(), 300);
    auto *print = m_Window->findChild<QToolButton *>("print_button");
    QVERIFY(!inView(area, print));

    QStringList reached;
    while (QApplication::focusWidget() &&
           area->widget()->isAncestorOf(QApplication::focusWidget())) {
        QWidget *focused = QApplication::focusWidget();
        QVERIFY2(inView(area, focused), qPrintable(focused->objectName()));
        reached.append(focused->objectName());
        QTest::keyClick(focused, Qt::Key_Tab);
    }
    QVERIFY2(reached.size() == 16 && reached.last() == "print_button",
             qPrintable(reached.join(' ')));

    // On from the preview, round to the top of the form.
    auto *title = m_Window->findChild<QWidget *>("title_edit");
    QVERIFY(!inView(area, title));
    for (int i = 0; i < 3 && !title->hasFocus(); ++i)
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(title->hasFocus());
    QVERIFY(inView(area, title));
}

QTEST_MAIN(TestFormScroll)
#include "tst_formscroll.moc"
