#include "coverfile.h"
#include "coveritems.h"
#include "fixturefiles.h"
#include "formfields.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QBuffer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>
#include <QUrl>
#include <QtEndian>

namespace {
const QString Fixtures = QStringLiteral(QUILLBAY_COVER_FIXTURES);

QPosterScene *sceneOf(MainWindow &p_Window)
{
    return p_Window.findChild<QPosterView *>()->scene();
}

QImage coverImage(MainWindow &p_Window)
{
    QImage image(1005, 1305, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    sceneOf(p_Window)->render(&painter);
    return image;
}

bool showAndWait(MainWindow &p_Window)
{
    p_Window.show();
    p_Window.activateWindow();
    return QTest::qWaitForWindowActive(&p_Window);
}

enum class Edit
{
    None,
    Typed,
    TypedAndUndone,
    Saved,
};
enum class Action
{
    Close,
    OpenAnother,
};
} // namespace
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestCoverFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripInAFreshWindow();
    void firstSaveSuggestsTheTitle();
    void unsavedChanges_data();
    void unsavedChanges();
    void refusedCoverLeavesTheCoverAlone_data();
    void refusedCoverLeavesTheCoverAlone();
    void droppedCoverOpens();
    void imageFromTheCommandLineJoinsTheSamples();
    void emptyTextsFromTheCommandLineStayEmpty();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
};

void TestCoverFiles::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    QVERIFY(QFile::copy(Fixtures + "/quadrants-orientation6.jpg", path("turned.jpg")));
}

// Everything the user can change, saved by the keys and opened in a new window.
void TestCoverFiles::roundTripInAFreshWindow()
{
    const QString file = path("round trip.quillbay");
    QImage composed;
    QStringList fields;
    {
        MainWindow window;
        QVERIFY(showAndWait(window));
        QPosterScene *scene = sceneOf(window);
        window.findChild<QLineEdit *>("title_edit")->setText("Round Trip");
        window.findChild<QLineEdit *>("subtitle_edit")->setText("  with blanks  ");
        window.findChild<QLineEdit *>("header_edit")->setText("Ünïcødé 𝄞");
        window.findChild<QPlainTextEdit *>("text_edit")->setPlainText("Tabs\tand  spaces\n\nend");
        scene->setTitleColor(QColor(200, 30, 40, 128));
        scene->setHeaderColor(QColor(0, 90, 200, 200));
        QFont serif("DejaVu Serif", 120);
        serif.setItalic(true);
        serif.setLetterSpacing(QFont::PercentageSpacing, 120);
        scene->setTitleItemFont(serif);
        QFont heavy("DejaVu Sans", 70);
        heavy.setWeight(QFont::Black);
        heavy.setUnderline(true);
        scene->setTextItemFont(heavy);
        scene->openPhoto(path("turned.jpg"));
        GraphicsPhotoItem *photo = photoOf(scene);
        photo->setPos(-300, 250);
        scene->photoMoved(photo);
        for (QGraphicsTextItem *text : textsOf(scene))
            text->parentItem()->moveBy(-120.5, 333.25);
        composed = coverImage(window);
        fields = formTexts(&window);

        window.findChild<QLineEdit *>("title_edit")->setFocus();
        const ModalAnswer answer = answerNextDialog<QFileDialog>(
            [file](QFileDialog *p_Dialog) { chooseFile(p_Dialog, file); });
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Save);
        QVERIFY(answer.answered());
        QVERIFY(scene->history()->isClean());
    }
    QCOMPARE(readCoverFile(file).state.photo.bytes, readFile(path("turned.jpg")));

    MainWindow fresh;
    fresh.openFile(file);
    QVERIFY(showAndWait(fresh));
    QCOMPARE(formTexts(&fresh), fields);
    QVERIFY(coverImage(fresh) == composed);
    QVERIFY(sceneOf(fresh)->history()->isClean());
}

void TestCoverFiles::firstSaveSuggestsTheTitle()
{
    MainWindow window;
    QVERIFY(showAndWait(window));
    window.findChild<QLineEdit *>("title_edit")->setText("Spring: A/B \"Issue\"");
    QString suggested;
    const ModalAnswer answer = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
        suggested = p_Dialog->findChild<QLineEdit *>("fileNameEdit")->text();
        p_Dialog->reject();
    });
    QTest::keySequence(QApplication::focusWidget(), QKeySequence::Save);
    QVERIFY(answer.answered());
    QCOMPARE(suggested, QStringLiteral("Spring AB Issue.quillbay"));
}

void TestCoverFiles::unsavedChanges_data()
{
    QTest::addColumn<Edit>("edit");
    QTest::addColumn<Action>("action");
    // NoButton: no question is expected.
    QTest::addColumn<QMessageBox::StandardButton>("answer");
    // For Save: whether the save dialog is answered or cancelled.
    QTest::addColumn<bool>("saveChosen");
    QTest::addColumn<bool>("goesAhead");

    const struct
    {
        Action action;
        const char *name;
    } actions[] = {{Action::Close, "close"}, {Action::OpenAnother, "open another"}};
    for (const auto &[action, name] : actions) {
        QTest::addRow("untouched samples, %s", name)
            << Edit::None << action << QMessageBox::NoButton << false << true;
        QTest::addRow("edit undone, %s", name)
            << Edit::TypedAndUndone << action << QMessageBox::NoButton << false << true;
        QTest::addRow("after a save, %s", name)
            << Edit::Saved << action << QMessageBox::NoButton << false << true;
        QTest::addRow("an edit, %s, Save", name)
            << Edit::Typed << action << QMessageBox::Save << true << true;
        QTest::addRow("an edit, %s, Save but no name", name)
            << Edit::Typed << action << QMessageBox::Save << false << false;
        QTest::addRow("an edit, %s, Discard", name)
            << Edit::Typed << action << QMessageBox::Discard << false << true;
        QTest::addRow("an edit, %s, Cancel", name)
            << Edit::Typed << action << QMessageBox::Cancel << false << false;
    }
}

void TestCoverFiles::unsavedChanges()
{
    QFETCH(Edit, edit);
    QFETCH(Action, action);
    QFETCH(QMessageBox::StandardButton, answer);
    QFETCH(bool, saveChosen);
    QFETCH(bool, goesAhead);

    const QString saved = path("unsaved.quillbay");
    QFile::remove(saved);
    MainWindow window;
    QVERIFY(showAndWait(window));
    auto *title = window.findChild<QLineEdit *>("title_edit");
    title->setFocus();
    if (edit != Edit::None)
        QTest::keyClicks(title, " changed");
    if (edit == Edit::TypedAndUndone)
        QTest::keySequence(title, QKeySequence::Undo);
    if (edit == Edit::Saved) {
        const ModalAnswer save = answerNextDialog<QFileDialog>(
            [saved](QFileDialog *p_Dialog) { chooseFile(p_Dialog, saved); });
        QTest::keySequence(title, QKeySequence::Save);
        QVERIFY(save.answered());
        // Back from the dialog, as the window manager would make it.
        QVERIFY(showAndWait(window));
    }
    const QString before = title->text();

    bool asked = false;
    bool saveAsked = false;
    bool openAsked = false;
    const ModalAnswer question = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        asked = true;
        p_Box->button(answer)->click();
    });
    const auto fileDialog = [](QFileDialog::AcceptMode p_Mode) {
        return [p_Mode](QWidget *p_Widget) {
            auto *dialog = qobject_cast<QFileDialog *>(p_Widget);
            return dialog && dialog->acceptMode() == p_Mode;
        };
    };
    const ModalAnswer saveDialog(fileDialog(QFileDialog::AcceptSave), [&](QWidget *p_Dialog) {
        saveAsked = true;
        if (saveChosen)
            chooseFile(static_cast<QFileDialog *>(p_Dialog), saved);
        else
            static_cast<QFileDialog *>(p_Dialog)->reject();
    });
    const ModalAnswer openDialog(fileDialog(QFileDialog::AcceptOpen), [&](QWidget *p_Dialog) {
        openAsked = true;
        static_cast<QFileDialog *>(p_Dialog)->reject();
    });
    if (action == Action::Close)
        QCOMPARE(window.close(), goesAhead);
    else
        QTest::keySequence(title, QKeySequence::Open);

    QCOMPARE(asked, answer != QMessageBox::NoButton);
    QCOMPARE(saveAsked, answer == QMessageBox::Save);
    if (action == Action::Close)
        QCOMPARE(window.isVisible(), !goesAhead);
    else
        QCOMPARE(openAsked, goesAhead);
    if (answer == QMessageBox::Save)
        QCOMPARE(QFile::exists(saved), saveChosen);
    // Whatever was answered, the cover is still the one the user made.
    QCOMPARE(title->text(), before);
}

void TestCoverFiles::refusedCoverLeavesTheCoverAlone_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("reason");

    // A tiny PNG that claims 100000 x 100000 pixels, its checksum redone.
    QImage tiny(4, 4, QImage::Format_RGB32);
    tiny.fill(Qt::gray);
    QByteArray png;
    {
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        tiny.save(&buffer, "PNG");
    }
    qToBigEndian<quint32>(100000, png.data() + 16);
    qToBigEndian<quint32>(100000, png.data() + 20);
    qToBigEndian<quint32>(crc32(png.mid(12, 17)), png.data() + 29);
    CoverState bomb;
    bomb.title.text = "Bomb";
    bomb.photo.bytes = png;
    const QString bombFile = path("bomb.quillbay");
    if (!writeCoverFile(bombFile, bomb).isEmpty())
        qFatal("cannot write the photo bomb cover");

    QTest::newRow("empty file") << QByteArray() << "empty";
    QTest::newRow("a text file") << QByteArray("Not a cover.\n") << "not a Quillbay cover";
    QTest::newRow("a photo bomb inside") << readFile(bombFile) << "100000";
    QTest::newRow("half a cover") << readFile(bombFile).left(200) << "incomplete";
}

void TestCoverFiles::refusedCoverLeavesTheCoverAlone()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, reason);

    const QString file = path("hostile.quillbay");
    QVERIFY(writeFile(file, content));
    MainWindow window;
    QVERIFY(showAndWait(window));
    sceneOf(window)->openPhoto(path("turned.jpg"));
    sceneOf(window)->history()->setClean();
    const QImage before = coverImage(window);
    const QStringList fields = formTexts(&window);

    QString warning;
    const ModalAnswer question = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        warning = p_Box->text();
        p_Box->accept();
    });
    window.openFile(file);
    QVERIFY(question.answered());
    QVERIFY2(warning.contains("hostile.quillbay") && warning.contains(reason), qPrintable(warning));
    QVERIFY(coverImage(window) == before);
    QCOMPARE(formTexts(&window), fields);
    QCOMPARE(sceneOf(window)->history()->count(), 1);
}

void TestCoverFiles::droppedCoverOpens()
{
    CoverState state;
    state.title.text = "Dropped";
    state.title.font = QFont("DejaVu Sans", 90);
    state.subTitle.font = state.header.font = state.text.font = state.title.font;
    state.titleBlockPos = {100, 200};
    QVERIFY(writeCoverFile(path("dropped.quillbay"), state).isEmpty());

    MainWindow window;
    QVERIFY(showAndWait(window));
    auto *view = window.findChild<QPosterView *>();
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(path("dropped.quillbay"))});
    const QPoint at = view->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QString warning;
    const ModalAnswer refusal = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        warning = p_Box->text();
        p_Box->accept();
    });
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(view->viewport(), &drop);
    QVERIFY(drop.isAccepted());
    // Opened after the drop returned.
    QCOMPARE(formTexts(&window).first(), QStringLiteral("Sample Title"));
    QTRY_VERIFY2(formTexts(&window).first() == QStringLiteral("Dropped") || !warning.isEmpty(),
                 qPrintable(formTexts(&window).first()));
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QCOMPARE(textsOf(sceneOf(window)).first()->parentItem()->pos(), QPointF(100, 200));
}

void TestCoverFiles::imageFromTheCommandLineJoinsTheSamples()
{
    MainWindow window;
    window.openFile(path("turned.jpg"));
    QVERIFY(showAndWait(window));
    QCOMPARE(formTexts(&window).first(), QStringLiteral("Sample Title"));
    QCOMPARE(photoOf(sceneOf(window))->pixmap().size(), QSize(4, 8));
}

// Opened before the first show, when the fields are still empty and the
// cover still shows its own placeholders.
void TestCoverFiles::emptyTextsFromTheCommandLineStayEmpty()
{
    CoverState state;
    state.title.font = QFont("DejaVu Sans", 90);
    state.subTitle.font = state.header.font = state.text.font = state.title.font;
    QVERIFY(writeCoverFile(path("empty texts.quillbay"), state).isEmpty());

    MainWindow window;
    window.openFile(path("empty texts.quillbay"));
    QVERIFY(showAndWait(window));
    QCOMPARE(formTexts(&window), QStringList({"", "", "", ""}));
    // The body arrives as the empty editor's rich text, one empty paragraph.
    for (QGraphicsTextItem *text : textsOf(sceneOf(window)))
        QCOMPARE(text->toPlainText().trimmed(), QString());
}

QTEST_MAIN(TestCoverFiles)
#include "tst_coverfiles.moc"
