#include "covercontainers.h"
#include "coverexport.h"
#include "coverfile.h"
#include "coverpdf.h"
#include "coverreading.h"
#include "coveritems.h"
#include "coverjson.h"
#include "fixturefiles.h"
#include "formfields.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "nonregularfiles.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QAbstractButton>
#include <QApplication>
#include <QElapsedTimer>
#include <QBuffer>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QMimeData>
#include <QPainter>
#include <QPlainTextEdit>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>
#include <QUrl>
#include <QtEndian>

#include <zip.h>

#include <condition_variable>
#include <mutex>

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

// What a message box said, and whether it said it as plain text.
struct Shown
{
    QString title;
    QString text;
    bool plain = false;
};

ModalAnswer readAndClose(QList<Shown> &p_Shown,
                         QMessageBox::StandardButton p_Answer = QMessageBox::Ok)
{
    return answerNextDialog<QMessageBox>([&p_Shown, p_Answer](QMessageBox *p_Box) {
        p_Shown.append({p_Box->windowTitle(), p_Box->text(), p_Box->textFormat() == Qt::PlainText});
        p_Box->button(p_Answer)->click();
    });
}

bool showAndWait(MainWindow &p_Window)
{
    p_Window.show();
    p_Window.activateWindow();
    return QTest::qWaitForWindowActive(&p_Window);
}

// Drops p_FileName on the preview, as a file manager would.
void dropOn(QPosterView *p_View, const QString &p_FileName)
{
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(p_FileName)});
    const QPoint at = p_View->viewport()->rect().center();
    QDragEnterEvent enter(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(p_View->viewport(), &enter);
    QVERIFY(enter.isAccepted());
    QDropEvent drop(at, Qt::CopyAction, &data, Qt::LeftButton, {});
    QApplication::sendEvent(p_View->viewport(), &drop);
    QVERIFY(drop.isAccepted());
}

// The context menu's entry whose text ends with p_Text, as the menu shows it.
QAction *coverMenuEntry(MainWindow &p_Window, const QString &p_Text)
{
    auto *view = p_Window.findChild<QPosterView *>();
    const QPoint at = view->viewport()->mapTo(&p_Window, QPoint(50, 50));
    QTest::mouseClick(p_Window.windowHandle(), Qt::RightButton, {}, at);
    QMenu *menu = nullptr;
    [&] { QTRY_VERIFY(menu = qobject_cast<QMenu *>(QApplication::activePopupWidget())); }();
    QAction *entry = nullptr;
    for (QAction *action : menu ? menu->actions() : QList<QAction *>())
        if (action->text().endsWith(p_Text))
            entry = action;
    if (menu)
        menu->close();
    return entry;
}

// The cover file of a cover titled p_Title, its photo p_Photo.
QByteArray coverTitled(const QString &p_Title, const QByteArray &p_Photo = {})
{
    CoverState state;
    state.title.text = p_Title;
    state.photo.bytes = p_Photo;
    QByteArray data;
    return coverFileData(state, data).isEmpty() ? data : QByteArray();
}

// A PDF as Quillbay writes it, with p_CoverFile attached as its cover.
QByteArray pdfHolding(const QByteArray &p_CoverFile)
{
    QPosterScene scene(nullptr);
    CoverPdfParts parts;
    if (!drawCoverPdf(&scene, scene.state(), PdfPage::Trimmed, parts).isEmpty())
        return {};
    parts.coverFile = p_CoverFile;
    QByteArray pdf;
    QBuffer buffer(&pdf);
    buffer.open(QIODevice::WriteOnly);
    return finishCoverPdf(parts, buffer).isEmpty() ? pdf : QByteArray();
}

// A read of a cover that ends only when the test lets it; shared with a read
// the window has given up on, which may end after the test function.
class HeldRead
{
public:
    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Released = true;
        }
        m_Release.notify_all();
    }

    ReadCover read(const DocumentFiles &p_Files, const QString &p_FileName)
    {
        std::unique_lock<std::mutex> lock(m_Mutex);
        m_Release.wait(lock, [this] { return m_Released; });
        return p_Files.readCover(p_FileName);
    }

private:
    std::mutex m_Mutex;
    std::condition_variable m_Release;
    bool m_Released = false;
};

enum class OpenedBy
{
    CommandLine,
    OpenKey,
    Drop,
};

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
Q_DECLARE_METATYPE(OpenedBy)
Q_DECLARE_METATYPE(Edit)
Q_DECLARE_METATYPE(Action)
Q_DECLARE_METATYPE(QMessageBox::StandardButton)

class TestCoverFiles : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void roundTripInAFreshWindow();
    void saveDialogsSuggestAName_data();
    void saveDialogsSuggestAName();
    void unsavedChanges_data();
    void unsavedChanges();
    void refusedCoverLeavesTheCoverAlone_data();
    void refusedCoverLeavesTheCoverAlone();
    void specialFileIsRefused_data();
    void specialFileIsRefused();
    void markupInNamesShowsAsWritten();
    void longestTitleOpensWhole();
    void droppedCoverOpens();
    void photoCommandsFollowAnOpenedPhoto_data();
    void photoCommandsFollowAnOpenedPhoto();
    void saveAsKeyWhereThePlatformHasNone();
    void imageFromTheCommandLineJoinsTheSamples();
    void emptyTextsFromTheCommandLineStayEmpty();
    void fileOpensAsWhatItHolds_data();
    void fileOpensAsWhatItHolds();
    void pdfIsSpokenOfOnceItsCoverOpened_data();
    void pdfIsSpokenOfOnceItsCoverOpened();
    void heldOpenShowsProgressAndCancelKeepsTheCover();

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

void TestCoverFiles::saveDialogsSuggestAName_data()
{
    QTest::addColumn<QString>("button");
    QTest::addColumn<bool>("saved");
    QTest::addColumn<QString>("suggested");
    // An empty button: the save key.
    QTest::newRow("cover, never saved") << "" << false << "Spring AB Issue.quillbay";
    QTest::newRow("PDF, never saved") << "save_pdf_button" << false << "Spring AB Issue.pdf";
    QTest::newRow("image, never saved") << "save_image_button" << false << "Spring AB Issue.png";
    QTest::newRow("PDF of a saved cover") << "save_pdf_button" << true << "june.pdf";
    QTest::newRow("image of a saved cover") << "save_image_button" << true << "june.png";
}

// Every save dialog starts on a name: the title's, until the cover has a
// file of its own, then that file's, beside it.
void TestCoverFiles::saveDialogsSuggestAName()
{
    QFETCH(QString, button);
    QFETCH(bool, saved);
    QFETCH(QString, suggested);
    MainWindow window;
    QVERIFY(showAndWait(window));
    window.findChild<QLineEdit *>("title_edit")->setText("Spring: A/B \"Issue\"");
    const QString cover = path("june.quillbay");
    if (saved) {
        const ModalAnswer answer =
            answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) { chooseFile(p_Dialog, cover); });
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Save);
        QVERIFY(answer.answered());
        QVERIFY(QFile::exists(cover));
    }
    QString name;
    QString folder;
    const ModalAnswer answer = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
        name = p_Dialog->findChild<QLineEdit *>("fileNameEdit")->text();
        folder = p_Dialog->directory().absolutePath();
        p_Dialog->reject();
    });
    if (button.isEmpty())
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Save);
    else
        window.findChild<QToolButton *>(button)->click();
    QVERIFY(answer.answered());
    QCOMPARE(name, suggested);
    if (saved)
        QCOMPARE(folder, QFileInfo(cover).absolutePath());
    QFile::remove(cover);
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

    CoverState small;
    small.title.text = "Small";
    const QByteArray description = coverDescription(small, "photo.jpeg");
    const QByteArray photo = readFile(path("turned.jpg"));
    const QByteArray cover = coverContainer(description, photo);
    const QList<Entry> entries{{"mimetype", coverMimeType(), false},
                               {"cover.json", description, true},
                               {"photo.jpeg", photo, false}};
    QTest::newRow("photo packed with bzip2")
        << zippedWithMethod(entries, "photo.jpeg", ZIP_CM_BZIP2) << "bzip2";
    QTest::newRow("photo entry of 0 bytes") << coverContainer(description, QByteArray()) << "empty";
    QTest::newRow("photo entry names the mimetype")
        << coverContainer(coverDescription(small, "mimetype"), photo) << "“mimetype”";
    QTest::newRow("two entries of one name")
        << withRenamedEntry(zipped(entries + QList<Entry>{{"photo.jpfg", "second", false}}),
                            "photo.jpfg", "photo.jpeg")
        << "same name";
    QTest::newRow("cut inside the first header") << cover.left(20) << "cut off after 20 bytes";
    QTest::newRow("zip64 photo declaring a terabyte")
        << withZip64Size(cover, "photo.jpeg", 1ULL << 40) << "“photo.jpeg” declares";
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

    QList<Shown> shown;
    const ModalAnswer question = readAndClose(shown);
    window.openFile(file);
    QVERIFY(question.answered());
    const QString warning = shown.value(0).text;
    QVERIFY2(warning.contains("hostile.quillbay") && warning.contains(reason), qPrintable(warning));
    QVERIFY(shown.value(0).plain);
    QVERIFY(coverImage(window) == before);
    QCOMPARE(formTexts(&window), fields);
    QCOMPARE(sceneOf(window)->history()->count(), 1);
}

void TestCoverFiles::specialFileIsRefused_data()
{
    QTest::addColumn<SpecialFile>("kind");
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("reason");
    const struct
    {
        SpecialFile kind;
        const char *name;
        const char *reason;
    } kinds[] = {{SpecialFile::LinkToDevZero, "link to /dev/zero", "not a regular file"},
                 {SpecialFile::NamedPipe, "named pipe, no writer", "not a regular file"},
                 {SpecialFile::Socket, "socket", "not a regular file"},
                 {SpecialFile::Folder, "folder", "folder"}};
    for (const auto &[kind, name, reason] : kinds) {
        QTest::addRow("%s as a cover", name)
            << kind << QStringLiteral("special%1.quillbay").arg(int(kind)) << "Cover not opened"
            << reason;
        QTest::addRow("%s as a photo", name)
            << kind << QStringLiteral("special%1.jpg").arg(int(kind)) << "Photo not opened"
            << reason;
    }
}

// As named on the command line: refused at once, the cover as it was.
void TestCoverFiles::specialFileIsRefused()
{
    QFETCH(SpecialFile, kind);
    QFETCH(QString, name);
    QFETCH(QString, title);
    QFETCH(QString, reason);
    QVERIFY(makeSpecialFile(kind, path(name)));

    MainWindow window;
    QVERIFY(showAndWait(window));
    sceneOf(window)->openPhoto(path("turned.jpg"));
    const QImage before = coverImage(window);
    QList<Shown> shown;
    const ModalAnswer warning = readAndClose(shown);
    window.openFile(path(name));
    QVERIFY(warning.answered());
    QCOMPARE(shown.value(0).title, title);
    QVERIFY2(shown.value(0).text.contains(reason), qPrintable(shown.value(0).text));
    QVERIFY(coverImage(window) == before);
}

// Every message that names a file shows the name as written: markup in it
// stays text, never a heading or a link that opens a browser.
void TestCoverFiles::markupInNamesShowsAsWritten()
{
    const QString markup = "<a href=\"https://example.invalid\">x</a><h1>big</h1>";
    // The slashes in the markup make folders of its pieces.
    const QString cover = path(markup + ".quillbay");
    const QString photo = path(markup + ".jpg");
    QVERIFY(QDir().mkpath(QFileInfo(cover).path()));
    QVERIFY(writeFile(photo, "not a photo"));
    CoverState state;
    state.title.text = "Markup";
    QCOMPARE(writeCoverFile(cover, state), QString());
    const QString hostile = path(markup + "-hostile.quillbay");
    QVERIFY(writeFile(hostile, "not a cover"));

    MainWindow window;
    QVERIFY(showAndWait(window));
    QList<Shown> shown;
    {
        const ModalAnswer refused = readAndClose(shown);
        window.openFile(hostile);
        QVERIFY(refused.answered());
    }
    {
        const ModalAnswer refused = readAndClose(shown);
        window.openFile(photo);
        QVERIFY(refused.answered());
    }
    window.openFile(cover);
    QCOMPARE(formTexts(&window).first(), QStringLiteral("Markup"));
    // Its folder gone, the next save fails; then a close asks about the change.
    QVERIFY(QDir(path("<a href=\"https:")).removeRecursively());
    // Back from the warnings, as the window manager would make it.
    QVERIFY(showAndWait(window));
    auto *title = window.findChild<QLineEdit *>("title_edit");
    title->setFocus();
    QTest::keyClicks(title, "!");
    {
        const ModalAnswer failed = readAndClose(shown);
        QTest::keySequence(title, QKeySequence::Save);
        QVERIFY(failed.answered());
    }
    {
        const ModalAnswer question = readAndClose(shown, QMessageBox::Discard);
        QVERIFY(window.close());
        QVERIFY(question.answered());
    }

    const QStringList titles{"Cover not opened", "Photo not opened", "Cover not saved",
                             "Unsaved changes"};
    QCOMPARE(shown.size(), titles.size());
    for (int i = 0; i < shown.size(); ++i) {
        QCOMPARE(shown[i].title, titles[i]);
        QVERIFY2(shown[i].plain, qPrintable(shown[i].title));
    }
    for (int i = 0; i < 3; ++i)
        QVERIFY2(shown[i].text.contains(markup), qPrintable(shown[i].text));
    // The question names the file alone, the part of the name after the last slash.
    QVERIFY2(shown[3].text.contains("h1>.quillbay"), qPrintable(shown[3].text));
}

// Longer than a line edit holds by default: the field shows it whole, and
// the next save keeps it whole.
void TestCoverFiles::longestTitleOpensWhole()
{
    CoverState state;
    state.title.text = QString(40000, QLatin1Char('T')) + "end";
    state.subTitle.text = QString(MaxCoverTextLength, QLatin1Char('s'));
    const QString file = path("long title.quillbay");
    QCOMPARE(writeCoverFile(file, state), QString());

    MainWindow window;
    window.openFile(file);
    QVERIFY(showAndWait(window));
    QCOMPARE(window.findChild<QLineEdit *>("title_edit")->text(), state.title.text);
    QCOMPARE(window.findChild<QLineEdit *>("subtitle_edit")->text(), state.subTitle.text);
    QCOMPARE(textsOf(sceneOf(window)).first()->toPlainText(), state.title.text);

    auto *subtitle = window.findChild<QLineEdit *>("subtitle_edit");
    subtitle->setFocus();
    subtitle->end(false);
    QTest::keyClicks(subtitle, "x");
    QCOMPARE(subtitle->text(), state.subTitle.text);
    QTest::keySequence(subtitle, QKeySequence::Save);
    const CoverFile saved = readCoverFile(file);
    QCOMPARE(saved.error, QString());
    QCOMPARE(saved.state.title.text, state.title.text);
    QCOMPARE(saved.state.subTitle.text, state.subTitle.text);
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
    QString warning;
    const ModalAnswer refusal = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        warning = p_Box->text();
        p_Box->accept();
    });
    dropOn(window.findChild<QPosterView *>(), path("dropped.quillbay"));
    if (QTest::currentTestFailed())
        return;
    // Opened after the drop returned.
    QCOMPARE(formTexts(&window).first(), QStringLiteral("Sample Title"));
    QTRY_VERIFY2(formTexts(&window).first() == QStringLiteral("Dropped") || !warning.isEmpty(),
                 qPrintable(formTexts(&window).first()));
    QVERIFY2(warning.isEmpty(), qPrintable(warning));
    QCOMPARE(textsOf(sceneOf(window)).first()->parentItem()->pos(), QPointF(100, 200));
}

void TestCoverFiles::photoCommandsFollowAnOpenedPhoto_data()
{
    QTest::addColumn<bool>("dropped");
    QTest::newRow("from the command line") << false;
    QTest::newRow("dropped on the preview") << true;
}

// Opening clears the history, yet the photo's commands follow the photo it brought.
void TestCoverFiles::photoCommandsFollowAnOpenedPhoto()
{
    QFETCH(bool, dropped);
    CoverState state;
    state.title.text = "With Photo";
    state.title.font = QFont("DejaVu Sans", 90);
    state.subTitle.font = state.header.font = state.text.font = state.title.font;
    state.photo.bytes = readFile(path("turned.jpg"));
    const QString file = path("with photo.quillbay");
    QVERIFY(writeCoverFile(file, state).isEmpty());

    MainWindow window;
    if (!dropped)
        window.openFile(file);
    QVERIFY(showAndWait(window));
    auto *view = window.findChild<QPosterView *>();
    if (dropped) {
        dropOn(view, file);
        QVERIFY(!QTest::currentTestFailed());
    }
    QTRY_COMPARE(formTexts(&window).first(), QStringLiteral("With Photo"));
    QCOMPARE(photoOf(sceneOf(window))->pixmap().size(), QSize(4, 8));
    QVERIFY(sceneOf(window)->history()->count() == 0);

    QAction *remove = coverMenuEntry(window, "Remove Photo");
    QVERIFY(remove);
    QVERIFY(remove->isEnabled());
    view->setFocus(Qt::TabFocusReason);
    QTRY_VERIFY(view->hasFocus());
    QTest::keySequence(view, QKeySequence::Delete);
    QVERIFY(photoOf(sceneOf(window))->pixmap().isNull());
    QVERIFY(sceneOf(window)->photoState().bytes.isEmpty());
    QVERIFY(!remove->isEnabled());
}

// The offscreen platform's key scheme names no Save As key, as openbox's does not.
void TestCoverFiles::saveAsKeyWhereThePlatformHasNone()
{
    QVERIFY2(QKeySequence::keyBindings(QKeySequence::SaveAs).isEmpty(),
             "runs only where the key scheme has no Save As key");
    const QString first = path("first.quillbay");
    const QString second = path("second.quillbay");
    QFile::remove(first);
    QFile::remove(second);
    MainWindow window;
    QVERIFY(showAndWait(window));
    auto *title = window.findChild<QLineEdit *>("title_edit");
    title->setFocus();
    {
        const ModalAnswer answer = answerNextDialog<QFileDialog>(
            [first](QFileDialog *p_Dialog) { chooseFile(p_Dialog, first); });
        QTest::keySequence(title, QKeySequence::Save);
        QVERIFY(answer.answered());
    }
    QVERIFY(QFile::exists(first));
    QVERIFY(showAndWait(window));
    // Saved under a name already, Save As still asks for one.
    bool asked = false;
    {
        const ModalAnswer answer = answerNextDialog<QFileDialog>([&](QFileDialog *p_Dialog) {
            asked = p_Dialog->acceptMode() == QFileDialog::AcceptSave;
            chooseFile(p_Dialog, second);
        });
        QTest::keySequence(title, QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
        QVERIFY(answer.answered());
    }
    QVERIFY(asked);
    QCOMPARE(readCoverFile(second).state.title.text, QStringLiteral("Sample Title"));
    QAction *entry = coverMenuEntry(window, "Save Cover As...");
    QVERIFY(entry);
    QCOMPARE(entry->shortcut(), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_S));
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

void TestCoverFiles::fileOpensAsWhatItHolds_data()
{
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("name");
    QTest::addColumn<OpenedBy>("openedBy");
    const QByteArray cover = coverTitled("Cover, named as a PDF");
    const QByteArray pdf = pdfHolding(coverTitled("PDF, named as a cover"));
    QVERIFY(!cover.isEmpty() && pdf.startsWith("%PDF-"));
    const struct
    {
        OpenedBy by;
        const char *name;
    } ways[] = {{OpenedBy::CommandLine, "the command line"},
                {OpenedBy::OpenKey, "the open key"},
                {OpenedBy::Drop, "a drop"}};
    for (const auto &[by, name] : ways) {
        QTest::addRow("cover renamed .pdf, by %s", name) << cover << "renamed.pdf" << by;
        QTest::addRow("PDF renamed .quillbay, by %s", name) << pdf << "renamed.quillbay" << by;
    }
}

// A file is what its first bytes say, as the file manager tells it.
void TestCoverFiles::fileOpensAsWhatItHolds()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, name);
    QFETCH(OpenedBy, openedBy);
    QVERIFY(writeFile(path(name), content));
    const QString title = name.endsWith(".pdf") ? "Cover, named as a PDF" : "PDF, named as a cover";

    MainWindow window;
    QVERIFY(showAndWait(window));
    QList<Shown> shown;
    const ModalAnswer refusal = readAndClose(shown);
    switch (openedBy) {
    case OpenedBy::CommandLine:
        window.openFile(path(name));
        break;
    case OpenedBy::OpenKey: {
        const ModalAnswer chooser = answerNextDialog<QFileDialog>(
            [this, name](QFileDialog *p_Dialog) { chooseFile(p_Dialog, path(name)); });
        QTest::keySequence(QApplication::focusWidget(), QKeySequence::Open);
        QVERIFY(chooser.answered());
        break;
    }
    case OpenedBy::Drop:
        dropOn(window.findChild<QPosterView *>(), path(name));
        break;
    }
    QTRY_VERIFY2(formTexts(&window).first() == title || !shown.isEmpty(),
                 qPrintable(formTexts(&window).first()));
    QVERIFY2(shown.isEmpty(), qPrintable(shown.value(0).text));
    QVERIFY(sceneOf(window)->history()->isClean());
}

void TestCoverFiles::pdfIsSpokenOfOnceItsCoverOpened_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<bool>("opens");
    QTest::addColumn<QString>("message");
    // Whole as far as the file goes; its photo is not one.
    const QByteArray broken = pdfHolding(coverTitled("Broken", "no photo at all"));
    const QByteArray whole = pdfHolding(coverTitled("Whole"));
    QVERIFY(broken.startsWith("%PDF-") && whole.startsWith("%PDF-"));
    const QByteArray update("\n% an update by another tool\n");
    QTest::newRow("changed, its cover refused")
        << broken + update << false << "not an image in a format";
    QTest::newRow("changed, its cover opened")
        << whole + update << true << "was changed after Quillbay wrote it";
    // Only Quillbay writes the checksum; a PDF without one is another's.
    QByteArray foreign = whole;
    foreign.replace("/QuillbayFileChecksum", "/OtherProgramsValue__");
    QTest::newRow("another program's, its cover opened")
        << foreign << true << "Quillbay did not write";
    foreign = broken;
    foreign.replace("/QuillbayFileChecksum", "/OtherProgramsValue__");
    QTest::newRow("another program's, its cover refused")
        << foreign << false << "not an image in a format";
}

// What is said of the PDF is said once the cover inside has opened; a cover
// that fails is refused with its reason alone, the cover shown kept.
void TestCoverFiles::pdfIsSpokenOfOnceItsCoverOpened()
{
    QFETCH(QByteArray, pdf);
    QFETCH(bool, opens);
    QFETCH(QString, message);
    QVERIFY(writeFile(path("spoken.pdf"), pdf));

    MainWindow window;
    QVERIFY(showAndWait(window));
    sceneOf(window)->openPhoto(path("turned.jpg"));
    sceneOf(window)->history()->setClean();
    const QImage before = coverImage(window);
    QStringList titlesWhenSpoken;
    QList<Shown> shown;
    ModalAnswer first = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
        shown.append({p_Box->windowTitle(), p_Box->text(), p_Box->textFormat() == Qt::PlainText});
        titlesWhenSpoken.append(formTexts(&window).first());
        p_Box->accept();
    });
    window.openFile(path("spoken.pdf"));
    QVERIFY(first.answered());
    QCOMPARE(shown.size(), 1);
    QVERIFY2(shown.first().text.contains(message), qPrintable(shown.first().text));
    QVERIFY(shown.first().plain);
    if (opens) {
        QCOMPARE(titlesWhenSpoken.first(), QStringLiteral("Whole"));
        return;
    }
    QCOMPARE(shown.first().title, QStringLiteral("Cover not opened"));
    QVERIFY(coverImage(window) == before);
    QCOMPARE(sceneOf(window)->history()->count(), 1);
}

// An open held on a slow disk shows its progress at a second, and Cancel
// leaves the cover as it was.
void TestCoverFiles::heldOpenShowsProgressAndCancelKeepsTheCover()
{
    QVERIFY(writeFile(path("held.quillbay"), coverTitled("Held")));
    const auto held = std::make_shared<HeldRead>();
    CoverReading reading;
    reading.read = [held](const DocumentFiles &p_Files, const QString &p_FileName) {
        return held->read(p_Files, p_FileName);
    };
    setCoverReading(reading);

    MainWindow window;
    QVERIFY(showAndWait(window));
    const QImage before = coverImage(window);
    const QStringList fields = formTexts(&window);
    QElapsedTimer clock;
    qint64 shownAfter = -1;
    Qt::WindowModality modality = Qt::NonModal;
    QString label;
    const ModalAnswer progress = answerNextDialog<QProgressDialog>([&](QProgressDialog *p_Progress) {
        shownAfter = clock.elapsed();
        modality = p_Progress->windowModality();
        label = p_Progress->labelText();
        if (auto *cancel = p_Progress->findChild<QPushButton *>())
            QTest::mouseClick(cancel, Qt::LeftButton);
        else
            p_Progress->reject();
    });
    clock.start();
    window.openFile(path("held.quillbay"));
    held->release();
    setCoverReading({});
    QVERIFY(progress.answered());
    QVERIFY2(shownAfter < 1300, qPrintable(QString::number(shownAfter)));
    QCOMPARE(modality, Qt::WindowModal);
    QVERIFY2(label.contains("held.quillbay"), qPrintable(label));
    QVERIFY(coverImage(window) == before);
    QCOMPARE(formTexts(&window), fields);
    QVERIFY(sceneOf(window)->history()->isClean());
}

QTEST_MAIN(TestCoverFiles)
#include "tst_coverfiles.moc"
