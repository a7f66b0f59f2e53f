#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "outputchecks.h"
#include "outputjob.h"
#include "ownsettings.h"
#include "preflightchecks.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "testphotos.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QWheelEvent>

// Framing the photo in the window: the preview's keys, its context menu and
// the wheel, each change one step of the history, and the question about
// the bleed when saving for print.
class TestFraming : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void eachChangeIsOneStep_data();
    void eachChangeIsOneStep();
    void wheelZoomsAboutTheMouse();
    void zoomStaysWithinItsRange();
    void marginTellsZoomAndPpi();
    void bleedQuestionNamesTheSides_data();
    void bleedQuestionNamesTheSides();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    QAction *entry(const QString &p_Text) const;
    void wheel(QPointF p_ScenePos, int p_Delta);

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<MainWindow> m_Window;
    QPosterView *m_View = nullptr;
    QPosterScene *m_Scene = nullptr;
};

namespace {
// What a step changes of the photo, compared exactly.
QList<QVariant> framingOf(const CoverPhotoState &p_State)
{
    return {p_State.pos, p_State.scale, p_State.zoom, p_State.quarterTurns, p_State.mirrored};
}

// Whether a strip of the drawn page holds paper white.
bool holdsWhite(const QImage &p_Image, const QRect &p_Strip)
{
    for (int y = p_Strip.top(); y <= p_Strip.bottom(); ++y)
        for (int x = p_Strip.left(); x <= p_Strip.right(); ++x)
            if (qRed(p_Image.pixel(x, y)) > 245 && qGreen(p_Image.pixel(x, y)) > 245 &&
                qBlue(p_Image.pixel(x, y)) > 245)
                return true;
    return false;
}
} // namespace

void TestFraming::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    // 3000 x 4000 prints at 358 ppi at the fit, below 150 from 2.4 times the fit.
    for (const auto &[name, size] :
         {std::pair{"portrait.png", QSize(300, 400)}, std::pair{"sharp.png", QSize(3000, 4000)}}) {
        QVERIFY(markedPhoto(size).save(path(name)));
    }
}

void TestFraming::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    m_View = m_Window->findChild<QPosterView *>();
    m_Scene = m_View->scene();
    m_Scene->openPhoto(path("portrait.png"));
    m_View->setFocus();
}

void TestFraming::cleanup()
{
    m_Window.reset();
}

// The preview's entry whose words, past its glyph, are p_Text.
QAction *TestFraming::entry(const QString &p_Text) const
{
    for (QAction *action : m_View->actions())
        if (action->text().mid(2) == p_Text)
            return action;
    return nullptr;
}

void TestFraming::wheel(QPointF p_ScenePos, int p_Delta)
{
    const QPoint at = m_View->mapFromScene(p_ScenePos);
    QWheelEvent event(at, m_View->viewport()->mapToGlobal(at), QPoint(), QPoint(0, p_Delta),
                      Qt::NoButton, Qt::ControlModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_View->viewport(), &event);
}

void TestFraming::eachChangeIsOneStep_data()
{
    QTest::addColumn<QKeySequence>("key");
    QTest::addColumn<QString>("menuEntry");
    QTest::addColumn<QString>("step");
    QTest::newRow("+") << QKeySequence(Qt::Key_Plus) << "Zoom In"
                       << "Zoom In";
    QTest::newRow("the platform's zoom key") << QKeySequence(QKeySequence::ZoomIn) << "Zoom In"
                                             << "Zoom In";
    QTest::newRow("]") << QKeySequence(Qt::Key_BracketRight) << "Rotate Right"
                       << "Rotate Right";
    QTest::newRow("[") << QKeySequence(Qt::Key_BracketLeft) << "Rotate Left"
                       << "Rotate Left";
    QTest::newRow("flip, from the menu") << QKeySequence() << "Flip Horizontal"
                                         << "Flip Horizontal";
    QTest::newRow("fill, from the menu") << QKeySequence() << "Fill Bleed"
                                         << "Fill Bleed";
}

void TestFraming::eachChangeIsOneStep()
{
    QFETCH(QKeySequence, key);
    QFETCH(QString, menuEntry);
    QFETCH(QString, step);
    QUndoStack *history = m_Scene->history();
    const int steps = history->count();
    const auto before = framingOf(m_Scene->photoState());

    if (key.isEmpty()) {
        QAction *action = entry(menuEntry);
        QVERIFY(action);
        QVERIFY(action->isEnabled());
        action->trigger();
    } else {
        QTest::keySequence(m_View, key);
    }
    const auto after = framingOf(m_Scene->photoState());
    QVERIFY(after != before);
    QCOMPARE(history->count(), steps + 1);
    QCOMPARE(history->undoText(), step);

    history->undo();
    QCOMPARE(framingOf(m_Scene->photoState()), before);
    history->redo();
    QCOMPARE(framingOf(m_Scene->photoState()), after);

    // A photo removed takes its framing commands with it.
    QTest::keyClick(m_View, Qt::Key_Delete);
    QVERIFY(!entry(menuEntry)->isEnabled());
}

// A turn of the wheel is one step, however many notches, and the point
// under the mouse stays under it.
void TestFraming::wheelZoomsAboutTheMouse()
{
    // Where the mouse can be: on a pixel of the preview.
    const QPointF mouse = m_View->mapToScene(m_View->mapFromScene(QPointF(700, 1100)));
    const GraphicsPhotoItem *photo = m_Scene->photoItem();
    const QPointF held = photo->mapFromScene(mouse);
    const int steps = m_Scene->history()->count();
    const auto before = framingOf(m_Scene->photoState());
    for (int i = 0; i < 3; ++i)
        wheel(mouse, 120);
    QCOMPARE(m_Scene->photoState().zoom, 1.25 * 1.25 * 1.25);
    QVERIFY((photo->mapToScene(held) - mouse).manhattanLength() < 1e-6);
    QCOMPARE(m_Scene->history()->count(), steps + 1);
    QCOMPARE(m_Scene->history()->undoText(), QStringLiteral("Zoom Photo"));
    m_Scene->history()->undo();
    QCOMPARE(framingOf(m_Scene->photoState()), before);

    // Without Ctrl the wheel leaves the photo alone.
    const QPoint at = m_View->mapFromScene(mouse);
    QWheelEvent plain(at, m_View->viewport()->mapToGlobal(at), QPoint(), QPoint(0, 120),
                      Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(m_View->viewport(), &plain);
    QCOMPARE(framingOf(m_Scene->photoState()), before);
}

// From the fit up to eight times it; past either end a key makes no step.
void TestFraming::zoomStaysWithinItsRange()
{
    const double fit = m_Scene->photoState().scale;
    for (int i = 0; i < 12; ++i)
        QTest::keyClick(m_View, Qt::Key_Plus);
    QCOMPARE(m_Scene->photoState().zoom, 8.0);
    QCOMPARE(m_Scene->photoState().scale, 8.0 * fit);
    int steps = m_Scene->history()->count();
    QTest::keyClick(m_View, Qt::Key_Plus);
    QCOMPARE(m_Scene->history()->count(), steps);

    QTest::keyClick(m_View, Qt::Key_0);
    QCOMPARE(m_Scene->photoState().zoom, 1.0);
    QCOMPARE(m_Scene->photoState().scale, fit);
    // Back at the fit, the rules of a drag hold as before: at the left edge.
    QCOMPARE(m_Scene->photoItem()->pos().x(), 0.0);
    steps = m_Scene->history()->count();
    QTest::keyClick(m_View, Qt::Key_Minus);
    QCOMPARE(m_Scene->history()->count(), steps);
}

// In the grey margin, never over the page; the preflight note follows.
void TestFraming::marginTellsZoomAndPpi()
{
    // A wide window leaves a margin beside the page.
    m_Window->resize(1400, 700);
    QTRY_VERIFY(m_View->width() > m_View->height());
    m_Scene->openPhoto(path("sharp.png"));
    QVERIFY(preflightNotes(m_Scene).isEmpty());
    for (int i = 0; i < 4; ++i)
        QTest::keyClick(m_View, Qt::Key_Plus);
    auto *note = m_View->viewport()->findChild<QLabel *>("zoom_note");
    QVERIFY(note);
    QVERIFY(note->isVisible());
    QCOMPARE(note->text(), QStringLiteral("244% zoom, 147 ppi"));
    const QRect page = m_View->mapFromScene(m_Scene->sceneRect()).boundingRect();
    QVERIFY(!note->geometry().intersects(page));
    QCOMPARE(preflightNotes(m_Scene).size(), 1);
    QVERIFY(preflightNotes(m_Scene).first().text.contains("147 ppi"));
    QTRY_VERIFY_WITH_TIMEOUT(!note->isVisible(), 5000);

    QTest::keyClick(m_View, Qt::Key_Minus);
    QVERIFY(preflightNotes(m_Scene).isEmpty());
}

void TestFraming::bleedQuestionNamesTheSides_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("written");
    QTest::addColumn<bool>("whiteInBleed");
    QTest::newRow("Fill Bleed") << "Fill Bleed" << true << false;
    QTest::newRow("Save Anyway") << "Save Anyway" << true << true;
    QTest::newRow("Cancel") << "Cancel" << false << false;
}

// The portrait photo at the fit spans the page's width from its top edge,
// and runs on below the bottom edge.
void TestFraming::bleedQuestionNamesTheSides()
{
    QFETCH(QString, answer);
    QFETCH(bool, written);
    QFETCH(bool, whiteInBleed);
    for (const auto set : {&QPosterScene::setTitle, &QPosterScene::setSubTitle,
                           &QPosterScene::setHeader, &QPosterScene::setText})
        (m_Scene->*set)(QString());
    const int steps = m_Scene->history()->count();
    const QString fileName = path("print.pdf");
    QFile::remove(fileName);

    QString question;
    auto file = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
        p_Dialog->selectNameFilter(
            "PDF for print, 3 mm bleed; prints, does not open again as a cover (*.pdf)");
        chooseFile(p_Dialog, fileName);
    });
    auto box = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        question = p_Box->text();
        for (QAbstractButton *button : p_Box->buttons())
            if (button->text() == answer)
                button->click();
    });
    m_Window->findChild<QToolButton *>("save_pdf_button")->click();
    QVERIFY2(file.answered(), qPrintable(file.closedInstead()));
    QVERIFY2(box.answered(), qPrintable(box.closedInstead()));
    for (const char *side : {"left", "top", "right"})
        QVERIFY2(question.contains(side), qPrintable(question));
    QVERIFY2(!question.contains("bottom"), qPrintable(question));
    QTRY_VERIFY(!m_Window->findChild<OutputJob *>());
    QCOMPARE(QFile::exists(fileName), written);
    QCOMPARE(m_Scene->history()->count(), steps + (answer == "Fill Bleed" ? 1 : 0));
    if (!written)
        return;

    // The media box at 2 dots a point: the bleed is 17 dots wide.
    const QImage page = rasterisePdf(fileName, m_Dir.path(), 144);
    QVERIFY(!page.isNull());
    const int bleed = 16;
    const QRect strips[] = {{0, 0, bleed, page.height() / 2},
                            {0, 0, page.width(), bleed},
                            {page.width() - bleed, 0, bleed, page.height() / 2}};
    for (const QRect &strip : strips)
        QCOMPARE(holdsWhite(page, strip), whiteInBleed);
    if (answer == "Fill Bleed")
        QCOMPARE(m_Scene->photoEdgesShortOfBleed(), Qt::Edges());
}

QTEST_MAIN(TestFraming)
#include "tst_framing.moc"
