/*
 * Checks the main window through the object names of its widgets and the texts of the scene behind
 * its view. The form tests set up Ui::MainWindow on a plain QMainWindow; the others build a
 * MainWindow and read back what it did to the cover, its widgets or its own geometry. A restart is
 * played inside one function: a window is changed, aboutToQuit is sent, the window is destroyed
 * and a second one starts from what QSettings then holds. Both halves must stay together, as
 * init() empties the settings before the next test.
 */
#include "coveritems.h"
#include "mainwindow.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "ui_mainwindow.h"

#include <QFontDatabase>
#include <QFontInfo>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QSettings>
#include <QSignalSpy>
#include <QTest>
#include <QTextDocument>
#include <QTextDocumentFragment>
#include <QToolButton>

namespace {
const QStringList ColourButtons{"title_color_button", "subtitle_color_button",
                                "header_color_button", "text_color_button"};
const QStringList FontButtons{"title_font_button", "subtitle_font_button", "header_font_button",
                              "text_font_button"};

// A first start opens at the form's 922 x 659, unless the form needs more.
// Qt 6 measures Carlito's lines by its OS/2 Windows ascent and descent,
// which are taller than the hhea ones that Qt 5 uses, and the form's rows of
// Calibri text, with the body editor's focus frame, then need a height of 704.
#if QT_VERSION >= QT_VERSION_CHECK(6, 0, 0)
const QSize FirstStartSize(922, 704);
#else
const QSize FirstStartSize(922, 659);
#endif

// The scene's texts in role order: title, subtitle, header, body.
QStringList coverTexts(QPosterScene *p_Scene)
{
    QStringList texts;
    for (QGraphicsTextItem *item : textsOf(p_Scene))
        texts.append(item->toPlainText());
    return texts;
}

QPosterScene *sceneOf(MainWindow &p_Window)
{
    return p_Window.findChild<QPosterView *>()->scene();
}

// A failed QVERIFY returns from the function it stands in, here only from this helper. The calling
// test is marked as failed but runs on to its next line.
void showAndWait(QWidget &p_Widget)
{
    p_Widget.show();
    QVERIFY(QTest::qWaitForWindowExposed(&p_Widget));
}
} // namespace

// Qt Test calls the test slots in the order declared, with init() before each test function and
// each data row; a slot named with _data fills the table for the one without it. The tests share
// no window, so they can be run singly.
class TestMainWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();

    void formAfterSetupUi();
    void formObjectNames_data();
    void formObjectNames();
    void formFocusChainFollowsCreationOrder();
    void editingPanelKeepsItsWidth();

    void firstShowFillsSamples();
    void secondShowKeepsTheUsersTexts();
    void fieldsReachTheirOwnText_data();
    void fieldsReachTheirOwnText();
    void bodyKeystrokeSendsWholeDocument();
    void captions();
    void toolButtonsUseIconFont();

    void firstStartUsesFormSize();
    void normalGeometrySurvivesRestart();
    void maximisedStateSurvivesRestart();
    void unreadableSettingsArePassedOver();
    void oversizedGeometryOpensInsideScreen();

private:
    OwnSettings m_Settings;
};

// Qt Test runs no test when this function fails, so init() cannot clear any settings before
// m_Settings is known to be valid. The last check reads the resolution off a font: 72 points are
// one inch, so a pixel size of 96 means 96 dpi.
void TestMainWindow::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(QFontDatabase::addApplicationFont(":/fonts/fontawesome-webfont.ttf") >= 0);
    // The window sizes below are for fonts measured at 96 dpi.
    QCOMPARE(QFontInfo(QFont("Carlito", 72)).pixelSize(), 96);
}

void TestMainWindow::init()
{
    QSettings().clear();
}

void TestMainWindow::formAfterSetupUi()
{
    // The bare form, without what MainWindow adds. It is not shown, so its size is still the one
    // written in the form; the greater height that the layout may ask for, as in FirstStartSize,
    // comes with showing.
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);

    QCOMPARE(window.objectName(), QStringLiteral("MainWindow"));
    QCOMPARE(window.windowTitle(), QStringLiteral("MainWindow"));
    QCOMPARE(window.size(), QSize(922, 659));
    QCOMPARE(window.locale(), QLocale(QLocale::English, QLocale::UnitedStates));
    QCOMPARE(window.centralWidget(), form.centralWidget);
    QCOMPARE(form.add_image_button->text(), QStringLiteral("Add image..."));
    QCOMPARE(form.save_pdf_button->text(), QStringLiteral("Save PDF..."));
    QCOMPARE(form.save_image_button->text(), QStringLiteral("Save image..."));
    QCOMPARE(form.print_button->text(), QStringLiteral("Print..."));
    for (const QString &name : ColourButtons + FontButtons)
        QVERIFY2(window.findChild<QToolButton *>(name)->text().isEmpty(), qPrintable(name));
    QCOMPARE(form.label->text(), QStringLiteral("Title:"));
    QCOMPARE(form.label_2->text(), QStringLiteral("Subtitle:"));
    QCOMPARE(form.label_3->text(), QStringLiteral("Header:"));
    QCOMPARE(form.label_4->text(), QStringLiteral("Text:"));
    QVERIFY(form.label_5->openExternalLinks());
    QVERIFY(form.label_5->text().contains("href="));
    QCOMPARE(QTextDocumentFragment::fromHtml(form.title_lebel->text()).toPlainText(),
             QStringLiteral("Quill\nbay"));
    // menuWidget() only looks, whereas menuBar() would create a menu bar when there is none.
    QVERIFY(window.menuWidget() == nullptr);
    QVERIFY(window.styleSheet().startsWith("#widget QLabel, #widget QLineEdit"));
    // 40 line breaks are 41 lines. Together with the checked start and the closing brace this
    // notices a sheet that lost or gained lines, without repeating its text here.
    QCOMPARE(window.styleSheet().count('\n'), 40);
    QVERIFY(window.styleSheet().endsWith("}"));
}

void TestMainWindow::formObjectNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("className");

    const QList<QPair<QString, QString>> elements{{"centralWidget", "QWidget"},
                                                  {"horizontalLayout_2", "QHBoxLayout"},
                                                  {"widget", "QWidget"},
                                                  {"gridLayout", "QGridLayout"},
                                                  {"header_color_button", "QToolButton"},
                                                  {"subtitle_color_button", "QToolButton"},
                                                  {"subtitle_edit", "QLineEdit"},
                                                  {"label_3", "QLabel"},
                                                  {"title_font_button", "QToolButton"},
                                                  {"label_4", "QLabel"},
                                                  {"subtitle_font_button", "QToolButton"},
                                                  {"header_font_button", "QToolButton"},
                                                  {"label_2", "QLabel"},
                                                  {"title_color_button", "QToolButton"},
                                                  {"label", "QLabel"},
                                                  {"title_edit", "QLineEdit"},
                                                  {"header_edit", "QLineEdit"},
                                                  {"text_color_button", "QToolButton"},
                                                  {"text_font_button", "QToolButton"},
                                                  {"text_edit", "QPlainTextEdit"},
                                                  {"add_image_button", "QToolButton"},
                                                  {"save_pdf_button", "QToolButton"},
                                                  {"save_image_button", "QToolButton"},
                                                  {"print_button", "QToolButton"},
                                                  {"label_5", "QLabel"},
                                                  {"subtitle_label", "QLabel"},
                                                  {"title_lebel", "QLabel"},
                                                  {"widget_2", "QWidget"},
                                                  {"horizontalLayout", "QHBoxLayout"}};
    for (const auto &element : elements)
        QTest::newRow(qPrintable(element.first)) << element.first << element.second;
}

void TestMainWindow::formObjectNames()
{
    QFETCH(QString, name);
    QFETCH(QString, className);

    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);
    // Searched as QObject because a layout is not a widget.
    QObject *found = window.findChild<QObject *>(name);
    QVERIFY(found);
    // className() gives the object's own class, so an object of a derived class fails. Both sides
    // are C strings, which QCOMPARE compares by content, not by address.
    QCOMPARE(found->metaObject()->className(), qPrintable(className));
}

void TestMainWindow::formFocusChainFollowsCreationOrder()
{
    QMainWindow window;
    Ui::MainWindow form;
    form.setupUi(&window);

    // Qt links a new widget in at the end of the window's focus chain, so the order in which
    // setupUi() creates the widgets is the tab order unless another one is set explicitly.
    const QStringList creationOrder{
        "header_color_button",  "subtitle_color_button", "subtitle_edit",      "title_font_button",
        "subtitle_font_button", "header_font_button",    "title_color_button", "title_edit",
        "header_edit",          "text_color_button",     "text_font_button",   "text_edit",
        "add_image_button",     "save_pdf_button",       "save_image_button",  "print_button"};
    QStringList chain;
    // The chain is a ring through the widgets of the window, labels and containers included, so
    // only listed names are kept. The walk ends when it is back at its start; the limit of 100
    // recorded names ends it if the ring does not lead back there.
    for (QWidget *w = form.header_color_button->nextInFocusChain();
         w != form.header_color_button && chain.size() < 100; w = w->nextInFocusChain())
        if (creationOrder.contains(w->objectName()))
            chain.append(w->objectName());
    QCOMPARE(QStringList{"header_color_button"} + chain, creationOrder);
}

// Making the window wider must widen the preview alone. It opens 922 wide under Qt 5 and Qt 6
// alike, so at 1400 the preview has to gain 1400 - 922 = 478 pixels and the panel none.
void TestMainWindow::editingPanelKeepsItsWidth()
{
    MainWindow window;
    showAndWait(window);
    QWidget *panel = window.findChild<QWidget *>("widget");
    QWidget *preview = window.findChild<QWidget *>("widget_2");
    const int panelWidth = panel->width();
    const int previewWidth = preview->width();

    window.resize(1400, 900);
    QTRY_COMPARE(window.size(), QSize(1400, 900));
    QTRY_COMPARE(preview->width(), previewWidth + 1400 - 922);
    QCOMPARE(panel->width(), panelWidth);
    QVERIFY(panel->height() > 659 - 30);
}

void TestMainWindow::firstShowFillsSamples()
{
    MainWindow window;
    // Before the first show the scene still has placeholder texts, with a body of one line.
    // Showing the window replaces them with the samples, whose body has two.
    QCOMPARE(coverTexts(sceneOf(window)),
             (QStringList{"Title", "Subtitle", "Header", "A lot of text."}));
    showAndWait(window);
    QCOMPARE(coverTexts(sceneOf(window)), (QStringList{"Sample Title", "Journal", "Bright News",
                                                       "A lot of text\nwith line breaks."}));
}

// Restoring a minimised window shows it again; the user's texts must survive that.
void TestMainWindow::secondShowKeepsTheUsersTexts()
{
    MainWindow window;
    showAndWait(window);
    window.findChild<QLineEdit *>("title_edit")->setText("Mine");
    window.findChild<QPlainTextEdit *>("text_edit")->setPlainText("My body");
    // The cover is compared before hiding as well, so that a failure further down is the second
    // show's doing. Journal and Bright News are samples left untouched.
    const QStringList mine{"Mine", "Journal", "Bright News", "My body"};
    QCOMPARE(coverTexts(sceneOf(window)), mine);

    window.hide();
    showAndWait(window);
    QCOMPARE(coverTexts(sceneOf(window)), mine);
    QCOMPARE(window.findChild<QLineEdit *>("title_edit")->text(), QStringLiteral("Mine"));
    QCOMPARE(window.findChild<QPlainTextEdit *>("text_edit")->toPlainText(),
             QStringLiteral("My body"));
}

void TestMainWindow::fieldsReachTheirOwnText_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<int>("role");
    QTest::newRow("title") << "title_edit" << 0;
    QTest::newRow("subtitle") << "subtitle_edit" << 1;
    QTest::newRow("header") << "header_edit" << 2;
}

void TestMainWindow::fieldsReachTheirOwnText()
{
    QFETCH(QString, field);
    QFETCH(int, role);

    MainWindow window;
    showAndWait(window);
    const QStringList before = coverTexts(sceneOf(window));
    auto *edit = window.findChild<QLineEdit *>(field);
    edit->setFocus();
    QTest::keyClicks(edit, "!x");

    // All four texts are compared, so a field wired to a second text as well is noticed. For the
    // title the list goes from Sample Title to Sample Title!x, with the other three unchanged.
    QStringList expected = before;
    expected[role] += "!x";
    QCOMPARE(coverTexts(sceneOf(window)), expected);
}

// The body travels as HTML, so its line breaks stay paragraphs on the cover.
void TestMainWindow::bodyKeystrokeSendsWholeDocument()
{
    MainWindow window;
    showAndWait(window);
    auto *edit = window.findChild<QPlainTextEdit *>("text_edit");
    // The spy starts after the window is shown, so filling in the samples is not counted.
    QSignalSpy changes(edit, &QPlainTextEdit::textChanged);
    edit->moveCursor(QTextCursor::End);
    QTest::keyClick(edit, Qt::Key_Z);

    QCOMPARE(changes.count(), 1);
    QGraphicsTextItem *body = textsOf(sceneOf(window)).last();
    QCOMPARE(body->toPlainText(), QStringLiteral("A lot of text\nwith line breaks.z"));
    // A line break within one paragraph would read the same in toPlainText(). Two blocks prove
    // that the second line is a paragraph of its own.
    QCOMPARE(body->document()->blockCount(), 2);
}

void TestMainWindow::captions()
{
    // The window is not shown here, so the captions must be there once the constructor is done.
    // The icon characters come from the private use area of Unicode: what they look like depends
    // on the font, which toolButtonsUseIconFont() checks.
    MainWindow window;
    for (const QString &name : ColourButtons)
        QCOMPARE(window.findChild<QToolButton *>(name)->text(), QString(QChar(0xF1FB)));
    for (const QString &name : FontButtons)
        QCOMPARE(window.findChild<QToolButton *>(name)->text(), QString(QChar(0xF031)));
    QCOMPARE(window.findChild<QToolButton *>("print_button")->text(),
             QString(QChar(0xF02F)) + " Print...");
    QCOMPARE(window.findChild<QToolButton *>("add_image_button")->text(),
             QString(QChar(0xF03E)) + " Add Picture...");
    QCOMPARE(window.findChild<QToolButton *>("save_pdf_button")->text(),
             QString(QChar(0xF1C1)) + " Save PDF...");
    QCOMPARE(window.findChild<QToolButton *>("save_image_button")->text(),
             QString(QChar(0xF07C)) + " Save image...");
}

void TestMainWindow::toolButtonsUseIconFont()
{
    MainWindow window;
    showAndWait(window);
    for (QToolButton *button : window.findChildren<QToolButton *>()) {
        // QFontInfo tells the font really used, not the one asked for, so a substituted family is
        // noticed. The first character is the icon in the captions checked above; inFont() proves
        // that the font has a picture for it.
        QCOMPARE(QFontInfo(button->font()).family(), QStringLiteral("FontAwesome"));
        QVERIFY(QFontMetrics(button->font()).inFont(button->text().at(0)));
    }
}

void TestMainWindow::firstStartUsesFormSize()
{
    MainWindow window;
    showAndWait(window);
    QCOMPARE(window.size(), FirstStartSize);
    QVERIFY(!window.isMaximized());
}

void TestMainWindow::normalGeometrySurvivesRestart()
{
    // Neither the first start's place nor its size, and inside the test
    // screen's 800 pixels of width.
    const QRect moved(QPoint(21, 29), QSize(600, FirstStartSize.height() + 43));
    {
        // The inner scope destroys the first window before the second one is built, as the end of
        // a program would.
        MainWindow window;
        showAndWait(window);
        window.setGeometry(moved);
        QTRY_COMPARE(window.geometry(), moved);
        // The signal is sent by name, since Qt lets no code outside QCoreApplication emit it
        // directly. The application itself must not quit, as the tests go on.
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }

    MainWindow window;
    showAndWait(window);
    // The test screen is only 600 pixels high, less than the form needs, so
    // a restored window is fitted into it upright (see the oversized case).
    QCOMPARE(window.geometry().x(), moved.x());
    QCOMPARE(window.geometry().width(), moved.width());
    QVERIFY(!window.isMaximized());
}

void TestMainWindow::maximisedStateSurvivesRestart()
{
    {
        MainWindow window;
        showAndWait(window);
        window.showMaximized();
        QTRY_VERIFY(window.isMaximized());
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }
    // Checked apart from the second window, so that a failure to save is not taken for a failure
    // to restore.
    QVERIFY(QSettings().contains("geometry"));
    QVERIFY(QSettings().contains("state"));

    MainWindow window;
    window.show();
    QTRY_VERIFY(window.isMaximized());
}

void TestMainWindow::unreadableSettingsArePassedOver()
{
    {
        QSettings settings;
        // Both keys are there but hold something no window has saved. The window must then open
        // like one that found no keys at all.
        settings.setValue("geometry", QByteArray("not a geometry"));
        settings.setValue("state", 42);
    }
    MainWindow window;
    showAndWait(window);
    QCOMPARE(window.size(), FirstStartSize);
    QVERIFY(!window.isMaximized());
}

// As after a move from a large monitor to a small one: the saved window is
// larger than the whole screen it opens on now. The test screen (800 x 600) is
// lower than the form's least height, so only the width can be fitted here;
// tst_windowfit fits both ways.
void TestMainWindow::oversizedGeometryOpensInsideScreen()
{
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    // On a free area of 800 x 600 at 0,0 this is 1600 x 1200 at 40,30, which reaches past the
    // right and the bottom edge.
    const QRect saved(available.topLeft() + QPoint(40, 30), available.size() * 2);
    {
        MainWindow window;
        window.setGeometry(saved);
        showAndWait(window);
        QTRY_COMPARE(window.geometry(), saved);
        QVERIFY(QMetaObject::invokeMethod(qApp, "aboutToQuit"));
    }

    MainWindow window;
    showAndWait(window);
    const QRect frame = window.frameGeometry();
    QVERIFY2(frame.left() >= available.left() && frame.right() <= available.right() &&
                 frame.top() >= available.top(),
             qPrintable(QString("%1,%2 %3x%4")
                            .arg(frame.x())
                            .arg(frame.y())
                            .arg(frame.width())
                            .arg(frame.height())));
    // Fitted, not dropped for the first start's size.
    QVERIFY(window.width() > available.width() * 3 / 4);
    QVERIFY(window.height() < saved.height());
}

// Builds the QApplication and runs the test object. The include after it has to follow the class,
// as the code generated by moc needs its full declaration.
QTEST_MAIN(TestMainWindow)
#include "tst_mainwindow.moc"
