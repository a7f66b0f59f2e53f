#include "coveritems.h"
#include "formfields.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "testphotos.h"
#include "viewmouse.h"

#include <QApplication>
#include <QColorDialog>
#include <QDialog>
#include <QFileDialog>
#include <QFontDialog>
#include <QGraphicsTextItem>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <QUndoStack>

enum Step
{
    TypeTitle,
    TypeText,
    ChooseColour,
    ChooseFont,
    OpenPhoto,
    ReplacePhoto,
    DragPhoto,
    DragTitleBlock,
    NudgePhoto,
    RemovePhoto,
};

namespace {
// The cover as every output draws it, small enough to compare quickly.
QImage coverImage(QPosterScene *p_Scene)
{
    QImage image(628, 816, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    p_Scene->render(&painter);
    return image;
}

QStringList coverTexts(QPosterScene *p_Scene)
{
    QStringList texts;
    for (QGraphicsTextItem *item : textsOf(p_Scene))
        texts << item->toPlainText();
    return texts;
}
} // namespace
Q_DECLARE_METATYPE(Step)

class TestHistory : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();
    void everyStepUndoesAndRedoes_data();
    void everyStepUndoesAndRedoes();
    void typingMergesPerField();
    void keysWorkWhereverTheFocusIs_data();
    void keysWorkWhereverTheFocusIs();
    void fieldMenuUndoesTheCover();
    void coverMenuFollowsHistory();
    void keepsAHundredSteps();
    void arrowsNudgeByTheStep_data();
    void arrowsNudgeByTheStep();
    void printKeyOpensThePrintDialog();

private:
    void perform(Step p_Step);
    QMenu *openCoverMenu();
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<MainWindow> m_Window;
    QPosterView *m_View = nullptr;
    QPosterScene *m_Scene = nullptr;
};

void TestHistory::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    for (const auto &[name, size] : {std::pair{"portrait.jpg", QSize(300, 400)},
                                     std::pair{"landscape.jpg", QSize(600, 400)}}) {
        QVERIFY(markedPhoto(size).save(path(name)));
    }
}

void TestHistory::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    m_View = m_Window->findChild<QPosterView *>();
    m_Scene = m_View->scene();
}

void TestHistory::cleanup()
{
    m_Window.reset();
}

void TestHistory::perform(Step p_Step)
{
    switch (p_Step) {
    case TypeTitle:
        m_Window->findChild<QLineEdit *>("title_edit")->setFocus();
        QTest::keyClicks(m_Window->findChild<QLineEdit *>("title_edit"), " Extra");
        break;
    case TypeText: {
        auto *text = m_Window->findChild<QPlainTextEdit *>("text_edit");
        text->setFocus();
        QTest::keyClicks(text, "More");
        QTest::keyClick(text, Qt::Key_Return);
        QTest::keyClicks(text, "lines");
        break;
    }
    case ChooseColour: {
        const ModalAnswer answer = answerNextDialog<QColorDialog>([](QColorDialog *p_Dialog) {
            p_Dialog->setCurrentColor(QColor(200, 20, 40, 160));
            p_Dialog->accept();
        });
        QTest::mouseClick(m_Window->findChild<QToolButton *>("title_color_button"), Qt::LeftButton);
        QVERIFY(answer.answered());
        break;
    }
    case ChooseFont: {
        const ModalAnswer answer = answerNextDialog<QFontDialog>([](QFontDialog *p_Dialog) {
            QFont font = p_Dialog->currentFont();
            font.setPointSize(150);
            font.setBold(true);
            p_Dialog->setCurrentFont(font);
            p_Dialog->accept();
        });
        QTest::mouseClick(m_Window->findChild<QToolButton *>("header_font_button"), Qt::LeftButton);
        QVERIFY(answer.answered());
        break;
    }
    case OpenPhoto:
    case ReplacePhoto: {
        const QString file = path(p_Step == OpenPhoto ? "portrait.jpg" : "landscape.jpg");
        const ModalAnswer answer = answerNextDialog<QFileDialog>(
            [file](QFileDialog *p_Dialog) { chooseFile(p_Dialog, file); });
        QTest::mouseClick(m_Window->findChild<QToolButton *>("add_image_button"), Qt::LeftButton);
        QVERIFY(answer.answered());
        break;
    }
    case DragPhoto:
        ViewMouse::drag(m_View, {1800, 2500}, {1600, 1900});
        break;
    case DragTitleBlock: {
        const QPointF title = textsOf(m_Scene).first()->sceneBoundingRect().center();
        ViewMouse::drag(m_View, title, title + QPointF(300, 400));
        break;
    }
    case NudgePhoto:
        m_View->setFocus();
        QTest::keyClick(m_View, Qt::Key_Down);
        break;
    case RemovePhoto:
        m_View->setFocus();
        QTest::keyClick(m_View, Qt::Key_Delete);
        break;
    }
}

void TestHistory::everyStepUndoesAndRedoes_data()
{
    QTest::addColumn<Step>("step");
    QTest::addColumn<bool>("withPhoto");
    QTest::addColumn<QString>("name");

    QTest::newRow("typing in the title") << TypeTitle << false << "Typing in Title";
    QTest::newRow("typing in the text") << TypeText << false << "Typing in Text";
    QTest::newRow("a colour") << ChooseColour << false << "Title Colour";
    QTest::newRow("a font") << ChooseFont << false << "Header Font";
    QTest::newRow("the first photo") << OpenPhoto << false << "Open Photo";
    QTest::newRow("another photo") << ReplacePhoto << true << "Open Photo";
    QTest::newRow("a photo drag") << DragPhoto << true << "Move Photo";
    QTest::newRow("a title block drag") << DragTitleBlock << true << "Move Title";
    QTest::newRow("a nudge") << NudgePhoto << true << "Nudge Photo";
    QTest::newRow("removing the photo") << RemovePhoto << true << "Remove Photo";
}

void TestHistory::everyStepUndoesAndRedoes()
{
    QFETCH(Step, step);
    QFETCH(bool, withPhoto);
    QFETCH(QString, name);

    QUndoStack *history = m_Scene->history();
    QCOMPARE(history->count(), 0);
    if (withPhoto) {
        m_Scene->openPhoto(path("portrait.jpg"));
        // Somewhere other than where a new photo lands, so that undo has to find it again.
        ViewMouse::drag(m_View, {1800, 2500}, {1800, 2800});
    }
    const int start = history->index();
    const QImage before = coverImage(m_Scene);
    const QStringList fieldsBefore = formTexts(m_Window.get());

    perform(step);
    // Back from any dialog, as the window manager would make it.
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    QCOMPARE(history->index(), start + 1);
    QCOMPARE(history->undoText(), name);
    const QImage after = coverImage(m_Scene);
    const QStringList fieldsAfter = formTexts(m_Window.get());
    QVERIFY(after != before);

    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
    QCOMPARE(history->index(), start);
    QVERIFY(coverImage(m_Scene) == before);
    QCOMPARE(formTexts(m_Window.get()), fieldsBefore);

    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
    QCOMPARE(history->index(), start + 1);
    QVERIFY(coverImage(m_Scene) == after);
    QCOMPARE(formTexts(m_Window.get()), fieldsAfter);
    QCOMPARE(coverTexts(m_Scene).first(), fieldsAfter.first());
}

void TestHistory::typingMergesPerField()
{
    auto *title = m_Window->findChild<QLineEdit *>("title_edit");
    auto *header = m_Window->findChild<QLineEdit *>("header_edit");
    QUndoStack *history = m_Scene->history();

    title->setFocus();
    QTest::keyClicks(title, " One");
    QCOMPARE(history->count(), 1);
    header->setFocus();
    QTest::keyClicks(header, " Two");
    QTest::keyClick(header, Qt::Key_Backspace);
    QCOMPARE(history->count(), 2);
    title->setFocus();
    QTest::keyClicks(title, "!");
    QCOMPARE(history->count(), 3);

    history->undo();
    QCOMPARE(title->text(), QStringLiteral("Sample Title One"));
    history->undo();
    QCOMPARE(header->text(), QStringLiteral("Bright News"));
    history->undo();
    QCOMPARE(title->text(), QStringLiteral("Sample Title"));
    QCOMPARE(coverTexts(m_Scene), (QStringList{"Sample Title", "Journal", "Bright News",
                                               "A lot of text\nwith line breaks."}));
    QVERIFY(history->isClean());
}

void TestHistory::keysWorkWhereverTheFocusIs_data()
{
    QTest::addColumn<QString>("focus");
    QTest::newRow("in the field typed in") << "title_edit";
    QTest::newRow("in another field") << "subtitle_edit";
    QTest::newRow("in the body text") << "text_edit";
    QTest::newRow("on a button") << "print_button";
    QTest::newRow("on the preview") << "";
}

void TestHistory::keysWorkWhereverTheFocusIs()
{
    QFETCH(QString, focus);
    auto *title = m_Window->findChild<QLineEdit *>("title_edit");
    title->setFocus();
    QTest::keyClicks(title, "X");
    QCOMPARE(title->text(), QStringLiteral("Sample TitleX"));

    QWidget *target = focus.isEmpty() ? m_View : m_Window->findChild<QWidget *>(focus);
    target->setFocus();
    QTRY_COMPARE(QApplication::focusWidget(), target);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
    QCOMPARE(title->text(), QStringLiteral("Sample Title"));
    QCOMPARE(coverTexts(m_Scene).first(), QStringLiteral("Sample Title"));
    // The cover's history went back; no field undid on its own and made a step of it.
    QCOMPARE(m_Scene->history()->index(), 0);
    QCOMPARE(m_Scene->history()->count(), 1);
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Redo);
    QCOMPARE(title->text(), QStringLiteral("Sample TitleX"));
    QCOMPARE(coverTexts(m_Scene).first(), QStringLiteral("Sample TitleX"));

    // Ctrl+Y redoes too, as it does in most programs, whatever the platform's list says.
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Undo);
    QCOMPARE(title->text(), QStringLiteral("Sample Title"));
    QTest::keySequence(QApplication::focusWidget(), QKeySequence(Qt::CTRL | Qt::Key_Y));
    QCOMPARE(title->text(), QStringLiteral("Sample TitleX"));
    QCOMPARE(coverTexts(m_Scene).first(), QStringLiteral("Sample TitleX"));
    QCOMPARE(m_Scene->history()->count(), 1);
}

// The field's own menu offers undo too; it must undo the cover's steps, not
// a history of the field's own that the cover knows nothing of.
void TestHistory::fieldMenuUndoesTheCover()
{
    auto *title = m_Window->findChild<QLineEdit *>("title_edit");
    title->setFocus();
    QTest::keyClicks(title, "X");
    m_Scene->moveRight();

    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5),
                            title->mapToGlobal(QPoint(5, 5)));
    QTimer::singleShot(0, [] {
        auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
        QAction *undo = menu ? menu->actions().value(0) : nullptr;
        if (undo && undo->text().contains("Undo") && undo->isEnabled())
            undo->trigger();
        if (menu)
            menu->close();
    });
    QApplication::sendEvent(title, &event);
    QCOMPARE(m_Scene->history()->index(), 1);
    QCOMPARE(title->text(), QStringLiteral("Sample TitleX"));
}

QMenu *TestHistory::openCoverMenu()
{
    const QPoint at = m_View->viewport()->mapTo(m_Window.get(), QPoint(100, 100));
    QTest::mouseClick(m_Window->windowHandle(), Qt::RightButton, {}, at);
    QMenu *menu = nullptr;
    [&] { QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }();
    return menu;
}

void TestHistory::coverMenuFollowsHistory()
{
    const auto entries = [this] {
        QMenu *menu = openCoverMenu();
        QStringList lines;
        for (QAction *action : menu ? menu->actions() : QList<QAction *>()) {
            if (action->isSeparator())
                continue;
            // Past the glyph that leads each entry.
            lines << action->text().mid(2) + (action->isEnabled() ? "" : " (disabled)");
        }
        if (menu)
            menu->close();
        return lines;
    };
    QStringList lines = entries();
    QCOMPARE(lines.mid(0, 2), (QStringList{"Undo (disabled)", "Redo (disabled)"}));
    QVERIFY(lines.contains("Remove Photo (disabled)"));

    m_Scene->openPhoto(path("portrait.jpg"));
    lines = entries();
    QCOMPARE(lines.mid(0, 2), (QStringList{"Undo Open Photo", "Redo (disabled)"}));
    QVERIFY(lines.contains("Remove Photo"));

    // The entries do what they say.
    QMenu *menu = openCoverMenu();
    QVERIFY(menu);
    menu->actions().first()->trigger();
    menu->close();
    QVERIFY(photoOf(m_Scene)->pixmap().isNull());
    lines = entries();
    QCOMPARE(lines.mid(0, 2), (QStringList{"Undo (disabled)", "Redo Open Photo"}));
    QVERIFY(lines.contains("Remove Photo (disabled)"));
}

void TestHistory::keepsAHundredSteps()
{
    GraphicsPhotoItem *photo = photoOf(m_Scene);
    m_Scene->openPhoto(path("portrait.jpg"));
    const QPointF start = photo->pos();
    for (int i = 0; i < 150; ++i)
        m_Scene->moveDown();
    QCOMPARE(photo->pos(), start + QPointF(0, 750));
    for (int i = 0; i < 150; ++i)
        m_Scene->history()->undo();
    QCOMPARE(photo->pos(), start);
    QVERIFY(m_Scene->history()->canUndo());
}

void TestHistory::arrowsNudgeByTheStep_data()
{
    QTest::addColumn<QString>("photo");
    QTest::addColumn<int>("key");
    QTest::addColumn<QPointF>("by");
    QTest::newRow("left, landscape") << "landscape.jpg" << int(Qt::Key_Left) << QPointF(-5, 0);
    QTest::newRow("up, portrait") << "portrait.jpg" << int(Qt::Key_Up) << QPointF(0, -5);
    QTest::newRow("down, portrait") << "portrait.jpg" << int(Qt::Key_Down) << QPointF(0, 5);
    // A drag let go there would leave a gap at the page's edge, so it is closed again.
    QTest::newRow("right, landscape at the edge")
        << "landscape.jpg" << int(Qt::Key_Right) << QPointF(0, 0);
    QTest::newRow("left, portrait") << "portrait.jpg" << int(Qt::Key_Left) << QPointF(0, 0);
    QTest::newRow("up, landscape") << "landscape.jpg" << int(Qt::Key_Up) << QPointF(0, 0);
}

// Only with the preview focused: in a field the arrows move the text cursor.
// A nudge is a small drag, placed by the same rules; one that comes to
// nothing makes no step.
void TestHistory::arrowsNudgeByTheStep()
{
    QFETCH(QString, photo);
    QFETCH(int, key);
    QFETCH(QPointF, by);
    m_Scene->openPhoto(path(photo));
    GraphicsPhotoItem *item = photoOf(m_Scene);
    const QPointF start = item->pos();
    const int steps = m_Scene->history()->count();

    auto *title = m_Window->findChild<QLineEdit *>("title_edit");
    title->setFocus();
    QTest::keyClick(title, Qt::Key(key));
    QCOMPARE(item->pos(), start);

    m_View->setFocus();
    QTest::keyClick(m_View, Qt::Key(key));
    QCOMPARE(item->pos(), start + by);
    QCOMPARE(m_Scene->history()->count(), steps + (by.isNull() ? 0 : 1));
    if (!by.isNull())
        QCOMPARE(m_Scene->history()->undoText(), QStringLiteral("Nudge Photo"));
}

// The quit key is tested end to end: the test platform's key scheme has none.
void TestHistory::printKeyOpensThePrintDialog()
{
    m_Window->findChild<QLineEdit *>("title_edit")->setFocus();
    bool printAsked = false;
    {
        const ModalAnswer answer = answerNextDialog<QDialog>([&](QDialog *p_Dialog) {
            printAsked = p_Dialog->inherits("QPrintDialog");
            p_Dialog->reject();
        });
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Print);
        QVERIFY(answer.answered());
    }
    QVERIFY(printAsked);
}

QTEST_MAIN(TestHistory)
#include "tst_history.moc"
