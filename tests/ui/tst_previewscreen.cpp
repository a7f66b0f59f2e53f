#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "ownsettings.h"
#include "pendingpaint.h"
#include "preflightnotes.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "viewmouse.h"

#include <QApplication>
#include <QDebug>
#include <QDir>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QScreen>
#include <QTest>
#include <QUndoStack>
#include <QWheelEvent>

namespace {
const QString Fixtures = QStringLiteral(QUILLBAY_COVER_FIXTURES);

// The changes of the cover the preview has to follow. A drag starts on the
// item and goes about 170 screen pixels down and to the left.
enum class Change
{
    DragTitle,
    DragTitleUndone,
    DragTitleRedone,
    DragHeader,
    DragHeaderUndone,
    DragPhoto,
    DragPhotoUndone,
    ShortenTitle,
    ShortenTitleUndone,
    SmallerTitleFont,
    SmallerTitleFontUndone,
    LongerBody,
    NudgeUndone,
    ZoomedByWheel,
    TurnedAndMirrored,
    FramingUndone,
    Colour,
    PhotoOpened,
    PhotoRemoved,
    CoverOpened,
};
} // namespace
Q_DECLARE_METATYPE(Change)

// What the window shows after each change, read back from its backing store,
// against the window painted afresh. A change that repaints less than it
// changed leaves stale pixels (a trail, a ghost copy) in the first only.
class TestPreviewScreen : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void screenMatchesAFreshPaint_data();
    void screenMatchesAFreshPaint();
    void notesLeaveThePageAlone();

private:
    QPosterScene *scene() const { return m_View->scene(); }
    QImage shown() const;
    QImage fresh() const;
    void drag(const QGraphicsItem *p_Item);
    void make(Change p_Change);

    OwnSettings m_Settings;
    std::unique_ptr<MainWindow> m_Window;
    QPosterView *m_View = nullptr;
};

void TestPreviewScreen::initTestCase()
{
    QVERIFY(m_Settings.isValid());
}

void TestPreviewScreen::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_View = m_Window->findChild<QPosterView *>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    // No blinking text cursor anywhere: the preview holds the focus.
    m_View->setFocus();
    QTRY_VERIFY(m_View->hasFocus());
}

void TestPreviewScreen::cleanup()
{
    m_Window.reset();
}

QImage TestPreviewScreen::shown() const
{
    return m_Window->screen()
        ->grabWindow(m_Window->winId())
        .toImage()
        .convertToFormat(QImage::Format_RGB32);
}

QImage TestPreviewScreen::fresh() const
{
    return m_Window->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

void TestPreviewScreen::drag(const QGraphicsItem *p_Item)
{
    // The middle of what shows of it on the page.
    const QPointF from = (p_Item->sceneBoundingRect() & scene()->sceneRect()).center();
    const double perPixel = 1.0 / m_View->transform().m11();
    ViewMouse::drag(m_View, from, from + QPointF(-170.0, 170.0) * perPixel);
}

void TestPreviewScreen::make(Change p_Change)
{
    QPosterScene *cover = scene();
    QUndoStack *history = cover->history();
    QGraphicsTextItem *title = textsOf(cover).at(0);
    QGraphicsTextItem *header = textsOf(cover).at(2);
    auto *titleEdit = m_Window->findChild<QLineEdit *>("title_edit");
    const auto openPhoto = [cover] {
        cover->openPhoto(Fixtures + QStringLiteral("/quadrants-orientation6.jpg"));
    };
    switch (p_Change) {
    case Change::DragTitle:
        return drag(title);
    case Change::DragTitleUndone:
        drag(title);
        return history->undo();
    case Change::DragTitleRedone:
        drag(title);
        history->undo();
        return history->redo();
    case Change::DragHeader:
        return drag(header);
    case Change::DragHeaderUndone:
        drag(header);
        return history->undo();
    case Change::DragPhoto:
        openPhoto();
        return drag(photoOf(cover));
    case Change::DragPhotoUndone:
        openPhoto();
        drag(photoOf(cover));
        return history->undo();
    case Change::ShortenTitle:
        titleEdit->setFocus();
        QTest::keyClick(titleEdit, Qt::Key_End);
        for (int i = 0; i < 6; ++i)
            QTest::keyClick(titleEdit, Qt::Key_Backspace);
        m_View->setFocus();
        return;
    case Change::ShortenTitleUndone:
        make(Change::ShortenTitle);
        return history->undo();
    case Change::SmallerTitleFont: {
        QFont font = cover->titleItemFont();
        font.setPointSize(font.pointSize() / 3);
        return cover->setTitleItemFont(font);
    }
    case Change::SmallerTitleFontUndone: {
        // A larger font undone goes back to the smaller one.
        const QFont before = cover->titleItemFont();
        QFont larger = before;
        larger.setPointSize(before.pointSize() * 2);
        cover->setTitleItemFont(larger);
        QCoreApplication::processEvents();
        return cover->setTitleItemFont(before);
    }
    case Change::LongerBody:
        return cover->setText(QStringLiteral("A much longer body text<br>on three<br>lines"));
    case Change::NudgeUndone:
        openPhoto();
        QTest::keyClick(m_View, Qt::Key_Left);
        QTest::keyClick(m_View, Qt::Key_Up);
        history->undo();
        return history->undo();
    case Change::ZoomedByWheel: {
        openPhoto();
        const QPoint at = m_View->mapFromScene(QPointF(600, 2400));
        QWheelEvent wheel(at, m_View->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 240),
                          Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(m_View->viewport(), &wheel);
        return;
    }
    case Change::TurnedAndMirrored:
        openPhoto();
        m_View->setFocus();
        QTest::keyClick(m_View, Qt::Key_BracketLeft);
        QCoreApplication::processEvents();
        return cover->flipPhotoHorizontal();
    case Change::FramingUndone:
        make(Change::ZoomedByWheel);
        QCoreApplication::processEvents();
        m_View->setFocus();
        QTest::keyClick(m_View, Qt::Key_BracketLeft);
        QCoreApplication::processEvents();
        history->undo();
        return history->undo();
    case Change::Colour:
        return cover->setHeaderColor(Qt::red);
    case Change::PhotoOpened:
        return openPhoto();
    case Change::PhotoRemoved:
        openPhoto();
        QCoreApplication::processEvents();
        return cover->removePhoto();
    case Change::CoverOpened:
        return m_Window->openFile(Fixtures + QStringLiteral("/cover-qt5.quillbay"));
    }
}

void TestPreviewScreen::screenMatchesAFreshPaint_data()
{
    QTest::addColumn<Change>("change");
    QTest::newRow("title block dragged") << Change::DragTitle;
    QTest::newRow("title block drag undone") << Change::DragTitleUndone;
    QTest::newRow("title block drag redone") << Change::DragTitleRedone;
    QTest::newRow("header block dragged") << Change::DragHeader;
    QTest::newRow("header block drag undone") << Change::DragHeaderUndone;
    QTest::newRow("photo dragged") << Change::DragPhoto;
    QTest::newRow("photo drag undone") << Change::DragPhotoUndone;
    QTest::newRow("title shortened by typing") << Change::ShortenTitle;
    QTest::newRow("title shortening undone") << Change::ShortenTitleUndone;
    QTest::newRow("title font made smaller") << Change::SmallerTitleFont;
    QTest::newRow("larger title font undone") << Change::SmallerTitleFontUndone;
    QTest::newRow("body made longer") << Change::LongerBody;
    QTest::newRow("nudges undone") << Change::NudgeUndone;
    QTest::newRow("photo zoomed with the wheel") << Change::ZoomedByWheel;
    QTest::newRow("photo turned and mirrored") << Change::TurnedAndMirrored;
    QTest::newRow("zoom and turn undone") << Change::FramingUndone;
    QTest::newRow("header colour") << Change::Colour;
    QTest::newRow("photo opened") << Change::PhotoOpened;
    QTest::newRow("photo removed") << Change::PhotoRemoved;
    QTest::newRow("cover opened") << Change::CoverOpened;
}

void TestPreviewScreen::screenMatchesAFreshPaint()
{
    QFETCH(Change, change);
    // Painted once as it starts, so that every later pixel comes from an update.
    QTRY_COMPARE(shown(), fresh());

    make(change);
    QVERIFY(!QTest::currentTestFailed());
    // The scene hands its changes to the view, and the window paints them,
    // from the event loop. A fresh paint of the preview records where the
    // items are now, and would hide a stale place the scene never repainted:
    // so it waits until every posted paint has reached the screen.
    deliverPendingPaints();
    const bool same = QTest::qWaitFor([this] { return shown() == fresh(); }, 2000);
    if (!same) {
        const QString name = QDir::temp().filePath(
            QStringLiteral("tst_previewscreen-%1-").arg(QTest::currentDataTag()).replace(' ', '-'));
        shown().save(name + QStringLiteral("shown.png"));
        fresh().save(name + QStringLiteral("fresh.png"));
        QFAIL(qPrintable(QStringLiteral("stale pixels; see %1*.png").arg(name)));
    }
}

// At the size the window starts with, what the page shows with notes about
// is what it shows without them.
void TestPreviewScreen::notesLeaveThePageAlone()
{
    scene()->openPhoto(Fixtures + QStringLiteral("/quadrants-orientation6.jpg"));
    m_Window->findChild<QLineEdit *>("title_edit")->setText(QString("Wide ").repeated(20));
    auto *notes = m_View->findChild<PreflightNotes *>();
    QTRY_VERIFY(notes->isVisible());
    deliverPendingPaints();
    const QRect page = m_View->mapFromScene(scene()->sceneRect()).boundingRect();
    const auto where = [&] {
        QString text;
        QDebug(&text) << notes->geometry() << "page" << page << "viewport"
                      << m_View->viewport()->size();
        return text;
    };
    QVERIFY2(!notes->geometry().intersects(page), qPrintable(where()));
    const QRect onScreen(m_View->viewport()->mapTo(m_Window.get(), page.topLeft()), page.size());
    const QImage withNotes = shown().copy(onScreen);
    // Opened under the mouse, and back in the margin when the mouse leaves.
    QVERIFY(notes->isCollapsed());
    QTest::mouseMove(notes);
    QTRY_VERIFY(!notes->isCollapsed());
    QTest::mouseMove(m_Window.get(), QPoint(5, 5));
    QTRY_VERIFY(notes->isCollapsed());
    QVERIFY2(!notes->geometry().intersects(page), qPrintable(where()));
    deliverPendingPaints();
    notes->hide();
    deliverPendingPaints();
    QCOMPARE(shown().copy(onScreen), withNotes);
}

QTEST_MAIN(TestPreviewScreen)
#include "tst_previewscreen.moc"
