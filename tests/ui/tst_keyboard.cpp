#include "mainwindow.h"
#include "ownsettings.h"
#include "preflightnotes.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "ui_mainwindow.h"

#include <QAbstractScrollArea>
#include <QAccessible>
#include <QApplication>
#include <QFontDatabase>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

namespace {
// The form as it reads, row by row, then the preview to its right.
const QStringList VisualOrder{"title_edit",
                              "title_color_button",
                              "title_font_button",
                              "subtitle_edit",
                              "subtitle_color_button",
                              "subtitle_font_button",
                              "header_edit",
                              "header_color_button",
                              "header_font_button",
                              "text_edit",
                              "text_color_button",
                              "text_font_button",
                              "add_image_button",
                              "save_pdf_button",
                              "save_image_button",
                              "print_button",
                              "QPosterView"};

QString nameOf(QWidget *p_Widget)
{
    if (!p_Widget)
        return QStringLiteral("(nothing)");
    return p_Widget->objectName().isEmpty() ? p_Widget->metaObject()->className()
                                            : p_Widget->objectName();
}

// Presses p_Key where the focus is, as often as there are controls, and
// names where the focus went after each press.
QStringList focusWalk(Qt::Key p_Key, Qt::KeyboardModifiers p_Modifiers = Qt::NoModifier)
{
    QStringList visited;
    for (int i = 0; i < VisualOrder.size(); ++i) {
        QTest::keyClick(QApplication::focusWidget(), p_Key, p_Modifiers);
        visited.append(nameOf(QApplication::focusWidget()));
    }
    return visited;
}
} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void focusStartsInTitleField();
    void tabFollowsTheFormAsItReads();
    void tabOpensTheNotes();
    void focusedToolButtonIsMarked();
    void focusedPreviewAndBodyAreMarked_data();
    void focusedPreviewAndBodyAreMarked();
    void formStyleSheetIsKept();
    void screenReadersNameEveryField();

private:
    OwnSettings m_Settings;
    std::unique_ptr<MainWindow> m_Window;
};

void TestKeyboard::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(QFontDatabase::addApplicationFont(":/fonts/fontawesome-webfont.ttf") >= 0);
}

void TestKeyboard::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
}

void TestKeyboard::cleanup()
{
    m_Window.reset();
}

void TestKeyboard::focusStartsInTitleField()
{
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("title_edit"));
}

// The body text is passed like any field: Tab leaves it, and it types no tab.
void TestKeyboard::tabFollowsTheFormAsItReads()
{
    auto *body = m_Window->findChild<QPlainTextEdit *>("text_edit");
    const QString bodyText = body->toPlainText();

    QCOMPARE(focusWalk(Qt::Key_Tab), VisualOrder.mid(1) + QStringList{"title_edit"});
    QStringList backwards = VisualOrder;
    std::reverse(backwards.begin(), backwards.end());
    QCOMPARE(focusWalk(Qt::Key_Backtab, Qt::ShiftModifier), backwards);
    QCOMPARE(body->toPlainText(), bodyText);
}

// Where the preview shows notes, Tab goes from the preview to them, which
// opens them, and on to the title field.
void TestKeyboard::tabOpensTheNotes()
{
    QTemporaryDir dir;
    QImage small(400, 300, QImage::Format_RGB32);
    small.fill(Qt::darkGreen);
    const QString photo = dir.filePath("small.png");
    QVERIFY(small.save(photo));
    auto *view = m_Window->findChild<QPosterView *>();
    view->scene()->openPhoto(photo);
    auto *notes = view->findChild<PreflightNotes *>();
    QTRY_VERIFY(notes->isVisible());
    auto *note = notes->findChildren<QLabel *>().last();
    QVERIFY(notes->isCollapsed());

    view->setFocus(Qt::TabFocusReason);
    QTest::keyClick(view, Qt::Key_Tab);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("preflight_notes"));
    QTRY_VERIFY(note->isVisible());
    QTest::keyClick(notes, Qt::Key_Tab);
    QCOMPARE(nameOf(QApplication::focusWidget()), QStringLiteral("title_edit"));
}

void TestKeyboard::focusedToolButtonIsMarked()
{
    for (const char *name : {"title_color_button", "text_font_button", "add_image_button",
                             "save_pdf_button", "print_button"}) {
        auto *button = m_Window->findChild<QToolButton *>(name);
        const QSize size = button->size();
        const QImage plain = button->grab().toImage();
        button->setFocus(Qt::TabFocusReason);
        QTRY_VERIFY(button->hasFocus());
        const QImage marked = button->grab().toImage();
        QVERIFY2(marked != plain, name);
        // The mark takes no room: neither the button nor the form moves.
        QCOMPARE(button->size(), size);
        QCOMPARE(marked.size(), plain.size());
    }
}

void TestKeyboard::focusedPreviewAndBodyAreMarked_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("the preview") << QStringLiteral("QPosterView");
    QTest::newRow("the body text") << QStringLiteral("text_edit");
}

// Where the arrow keys and Delete act, or where typing goes, must look focused;
// and the mark moves neither the page nor the text.
void TestKeyboard::focusedPreviewAndBodyAreMarked()
{
    QFETCH(QString, name);
    auto *area = name == "QPosterView"
                     ? static_cast<QAbstractScrollArea *>(m_Window->findChild<QPosterView *>())
                     : m_Window->findChild<QPlainTextEdit *>(name);
    QVERIFY(area);
    const QRect content = area->viewport()->geometry();
    const QImage plain = area->grab().toImage();
    area->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(area->hasFocus());
    const QImage marked = area->grab().toImage();
    QCOMPARE(marked.size(), plain.size());
    QCOMPARE(area->viewport()->geometry(), content);
    // The mark is the frame: the edge differs, the middle does not.
    const QColor mark(0x0b, 0x57, 0xd0);
    QCOMPARE(marked.pixelColor(marked.width() / 2, 0), mark);
    QCOMPARE(marked.pixelColor(0, marked.height() / 2), mark);
    QVERIFY(plain.pixelColor(plain.width() / 2, 0) != mark);
    const QPoint middle = content.center();
    QCOMPARE(marked.pixelColor(middle), plain.pixelColor(middle));
}

// The mark is a rule added after the form's own style sheet, which stays as it is.
void TestKeyboard::formStyleSheetIsKept()
{
    QMainWindow bare;
    Ui::MainWindow form;
    form.setupUi(&bare);
    QVERIFY(m_Window->styleSheet().startsWith(bare.styleSheet()));
    QVERIFY(m_Window->styleSheet().size() > bare.styleSheet().size());
}

// What a screen reader says for each field: its label, and for the preview
// what it is; no two alike.
void TestKeyboard::screenReadersNameEveryField()
{
    const QList<QPair<const char *, QString>> expected{{"title_edit", "Title:"},
                                                       {"subtitle_edit", "Subtitle:"},
                                                       {"header_edit", "Header:"},
                                                       {"text_edit", "Text:"},
                                                       {"QPosterView", "Cover preview"}};
    QStringList names;
    for (const auto &[name, text] : expected) {
        QWidget *widget = name == QByteArray("QPosterView")
                              ? static_cast<QWidget *>(m_Window->findChild<QPosterView *>())
                              : m_Window->findChild<QWidget *>(name);
        QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(widget);
        QVERIFY2(accessible, name);
        QCOMPARE(accessible->text(QAccessible::Name), text);
        names.append(accessible->text(QAccessible::Name));
    }
    names.removeDuplicates();
    QCOMPARE(names.size(), expected.size());
    QVERIFY(!QAccessible::queryAccessibleInterface(m_Window->findChild<QPosterView *>())
                 ->text(QAccessible::Description)
                 .isEmpty());
}

QTEST_MAIN(TestKeyboard)
#include "tst_keyboard.moc"
