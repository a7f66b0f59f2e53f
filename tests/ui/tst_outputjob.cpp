// Saving the cover while the window stays responsive: editing is held until
// the file is done, the file is the cover as it was asked for, a close waits
// for it, and Cancel keeps the old file.

#include "editinghold.h"
#include "fixturefiles.h"
#include "graphicsphotoitem.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "outputjob.h"
#include "outputprogress.h"
#include "ownsettings.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "viewmouse.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QProgressDialog>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QUndoStack>

#include <memory>
#include <optional>

namespace {
const QByteArray KeepMe("an earlier file that a cancelled save must not touch\n");

// Blocks of distinct colours, so that any band drawn out of place shows.
QImage patternPhoto()
{
    QImage photo(QSize(3000, 2000), QImage::Format_RGB32);
    QPainter painter(&photo);
    for (int row = 0; row < 8; ++row)
        for (int column = 0; column < 12; ++column)
            painter.fillRect(column * 250, row * 250, 250, 250,
                             QColor::fromHsv((row * 12 + column) * 37 % 360, 255, 200));
    return photo;
}

// The page in one pass, as the toolkit draws a scene onto an image.
QImage onePass(QGraphicsScene *p_Scene)
{
    QImage image(p_Scene->sceneRect().toRect().size(), QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    p_Scene->render(&painter);
    return image;
}

} // namespace

class TestOutputJob : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void init();
    void cleanup();

    void editingHeldUntilDone();
    void keysTypedMeanwhileFollow_data();
    void keysTypedMeanwhileFollow();
    void keysWaitForTheWindowToBeActive();
    void progressShowsAfterASecond();
    void closeWaitsForWholeFile();
    void cancelKeepsOldFile_data();
    void cancelKeepsOldFile();
    void windowGoneKeepsOldFile();

private:
    // Clicks the image button and names the file; the job, once it is under way.
    OutputJob *startImageOutput(const QString &p_FileName);

    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    std::unique_ptr<MainWindow> m_Window;
    QPosterView *m_View = nullptr;
    QPosterScene *m_Scene = nullptr;
};

void TestOutputJob::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    QVERIFY(patternPhoto().save(m_Dir.filePath("photo.png")));
}

void TestOutputJob::init()
{
    m_Window = std::make_unique<MainWindow>();
    m_Window->show();
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    m_View = m_Window->findChild<QPosterView *>();
    m_Scene = m_View->scene();
    m_Scene->openPhoto(m_Dir.filePath("photo.png"));
    QVERIFY(!m_Scene->photoState().bytes.isEmpty());
}

void TestOutputJob::cleanup()
{
    if (m_Window)
        m_Scene->history()->setClean();
    m_Window.reset();
    for (const QString &name : QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden))
        if (name != "photo.png")
            QFile::remove(m_Dir.filePath(name));
}

OutputJob *TestOutputJob::startImageOutput(const QString &p_FileName)
{
    std::optional<ModalAnswer> replace;
    if (QFile::exists(p_FileName))
        replace.emplace(
            [](QWidget *p_Widget) {
                auto *box = qobject_cast<QMessageBox *>(p_Widget);
                return box && box->text().contains("already exists");
            },
            [](QWidget *p_Widget) {
                qobject_cast<QMessageBox *>(p_Widget)->button(QMessageBox::Yes)->click();
            });
    auto answer = answerNextDialog<QFileDialog>(
        [p_FileName](QFileDialog *p_Dialog) { chooseFile(p_Dialog, p_FileName); });
    m_Window->findChild<QToolButton *>("save_image_button")->click();
    if (!answer.answered() || (replace && !replace->answered()))
        return nullptr;
    return m_Window->findChild<OutputJob *>();
}

// Between the turns that draw the page, the user types, undoes, nudges and
// drags the photo: none of it reaches the cover until the file is written,
// which shows the cover as it was when asked for; then editing works again.
void TestOutputJob::editingHeldUntilDone()
{
    auto *title = m_Window->findChild<QLineEdit *>("title_edit");
    title->setFocus();
    const QImage asked = onePass(m_Scene);
    const QString titleBefore = title->text();
    const int stepBefore = m_Scene->history()->index();
    const QPointF photoBefore = m_Scene->photoItem()->pos();
    const QString fileName = m_Dir.filePath("held.png");

    OutputJob *job = startImageOutput(fileName);
    QVERIFY(job);
    QSignalSpy turns(job, SIGNAL(drawn(int)));
    QSignalSpy done(job, SIGNAL(finished(QString)));
    bool tried = false;
    bool heldAsShown = false;
    connect(job, &OutputJob::drawn, this, [&](int p_Permille) {
        if (tried || p_Permille >= 1000)
            return;
        tried = true;
        // The file dialog has just closed; the window's keys act only once it is active again.
        m_Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
        heldAsShown = !m_Window->findChild<QWidget *>("widget")->isEnabled() &&
                      m_View->viewport()->cursor().shape() == Qt::BusyCursor;
        QTest::keyClicks(title, "X");
        QTest::keySequence(title, QKeySequence::Undo);
        m_View->setFocus();
        QTest::keyClick(m_View, Qt::Key_Left);
        const QPointF centre = m_Scene->sceneRect().center();
        ViewMouse::drag(m_View, centre, centre + QPointF(300, 200));
    });
    QVERIFY(done.wait(20000));
    QCOMPARE(done.first().first().toString(), QString());
    QVERIFY2(tried && turns.size() > 2, "the page was drawn in one turn");
    QVERIFY(heldAsShown);

    QCOMPARE(title->text(), titleBefore);
    QCOMPARE(m_Scene->history()->index(), stepBefore);
    QCOMPARE(m_Scene->photoItem()->pos(), photoBefore);
    QCOMPARE(QImage(fileName).convertToFormat(QImage::Format_RGB32), asked);

    QTRY_VERIFY(!m_Window->findChild<OutputJob *>());
    QVERIFY(m_Window->findChild<QWidget *>("widget")->isEnabled());
    QCOMPARE(m_View->viewport()->cursor().shape(), Qt::ArrowCursor);
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    QCOMPARE(QApplication::focusWidget(), title);
    // The keys typed meanwhile follow now: the X, and the undo that takes it back.
    QTRY_COMPARE(m_Scene->history()->count(), stepBefore + 1);
    QCOMPARE(m_Scene->history()->index(), stepBefore);
    title->end(false);
    QTest::keyClicks(title, "X");
    QCOMPARE(title->text(), titleBefore + "X");
    QTest::keySequence(title, QKeySequence::Undo);
    QCOMPARE(title->text(), titleBefore);
}

void TestOutputJob::keysTypedMeanwhileFollow_data()
{
    QTest::addColumn<QString>("focus");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QKeySequence>("keys");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("step");
    QTest::newRow("letters in a field")
        << "title_edit"
        << " abc" << QKeySequence(Qt::Key_Backspace) << "Sample Title ab"
        << "Typing in Title";
    QTest::newRow("the window's undo key")
        << "title_edit" << QString() << QKeySequence(QKeySequence::Undo) << "Sample Title"
        << "Open Photo";
    QTest::newRow("the preview's nudge key")
        << "" << QString() << QKeySequence(Qt::Key_Left) << "Sample TitleX"
        << "Nudge Photo";
}

// Keys typed while the cover is held are not lost: once the file is done
// they are typed, in order, where the focus was, and the window's commands
// among them run as their keys would have run them.
void TestOutputJob::keysTypedMeanwhileFollow()
{
    QFETCH(QString, focus);
    QFETCH(QString, letters);
    QFETCH(QKeySequence, keys);
    QFETCH(QString, title);
    QFETCH(QString, step);
    auto *titleEdit = m_Window->findChild<QLineEdit *>("title_edit");
    if (letters.isEmpty()) {
        // A step of its own before the save, for the undo key to take back.
        titleEdit->setFocus();
        QTest::keyClicks(titleEdit, "X");
    }
    QWidget *focused = focus.isEmpty() ? m_View : m_Window->findChild<QWidget *>(focus);
    focused->setFocus();

    OutputJob *job = startImageOutput(m_Dir.filePath("typed.png"));
    QVERIFY(job);
    QSignalSpy done(job, SIGNAL(finished(QString)));
    bool typed = false;
    connect(job, &OutputJob::drawn, this, [&](int p_Permille) {
        if (typed || p_Permille >= 1000)
            return;
        typed = true;
        m_Window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
        // Where the keyboard's keys go while the form is held.
        QWidget *target = QApplication::focusWidget();
        QVERIFY(target);
        QTest::keyClicks(target, letters);
        QTest::keySequence(target, keys);
    });
    QVERIFY(done.wait(20000));
    QVERIFY(typed);
    // As a window manager does once a progress dialog that showed has closed.
    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));

    QTRY_COMPARE(m_Scene->history()->undoText(), step);
    QTRY_COMPARE(titleEdit->text(), title);
    QCOMPARE(m_Scene->state().title.text, title);
    QCOMPARE(QApplication::focusWidget(), focused);
}

// A long save's progress dialog takes the window's activation, and another
// program may have it when the save ends: the keys typed before wait for the
// window to be active again, where its commands answer them.
void TestOutputJob::keysWaitForTheWindowToBeActive()
{
    const QPointF before = m_Scene->photoItem()->pos();
    m_View->setFocus();
    auto save = std::make_unique<QObject>();
    new EditingHold(m_Window.get(), m_Window->findChild<QWidget *>("widget"), m_View, save.get());
    QTest::keyClick(m_View, Qt::Key_Left);
    QCOMPARE(m_Scene->photoItem()->pos(), before);

    QWidget elsewhere;
    elsewhere.show();
    elsewhere.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&elsewhere));
    save.reset();
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    QCOMPARE(m_Scene->photoItem()->pos(), before);

    m_Window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(m_Window.get()));
    QTRY_COMPARE(m_Scene->history()->undoText(), QString("Nudge Photo"));
    QVERIFY(m_Scene->photoItem()->pos() != before);
}

// The progress shows once a save has taken a second, however little the
// save says of how far it is.
void TestOutputJob::progressShowsAfterASecond()
{
    QSemaphore held;
    auto *job = new OutputJob(
        m_Dir.filePath("held.png"), [](int, QString &) { return 1000; },
        [&held](const std::atomic_bool &) {
            held.acquire();
            return QString();
        },
        m_Window.get());
    showOutputProgress(m_Window.get(), job);
    auto *progress = m_Window->findChild<QProgressDialog *>();
    QVERIFY(progress);
    QSignalSpy done(job, SIGNAL(finished(QString)));
    QElapsedTimer clock;
    clock.start();
    job->start();
    QTRY_VERIFY_WITH_TIMEOUT(progress->isVisible(), 5000);
    const qint64 shownAfter = clock.elapsed();
    held.release();
    QVERIFY(done.wait(5000));
    QVERIFY2(shownAfter >= 950 && shownAfter <= 1300,
             qPrintable(QString("shown after %1 ms").arg(shownAfter)));
    delete job;
}

// Quitting or closing while the file is written: the window stays until the
// file is whole, then closes by itself.
void TestOutputJob::closeWaitsForWholeFile()
{
    m_Scene->history()->setClean();
    const QImage asked = onePass(m_Scene);
    const QString fileName = m_Dir.filePath("closed.png");
    OutputJob *job = startImageOutput(fileName);
    QVERIFY(job);
    QSignalSpy done(job, SIGNAL(finished(QString)));

    QVERIFY(!m_Window->close());
    QVERIFY(m_Window->isVisible());
    QVERIFY(done.wait(20000));
    QTRY_VERIFY(!m_Window->isVisible());
    QCOMPARE(QImage(fileName).convertToFormat(QImage::Format_RGB32), asked);
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"closed.png", "photo.png"}));
}

void TestOutputJob::cancelKeepsOldFile_data()
{
    QTest::addColumn<QByteArray>("when");
    QTest::newRow("while drawing") << QByteArray(SIGNAL(drawn(int)));
    QTest::newRow("while writing") << QByteArray(SIGNAL(writing()));
}

// Cancel in the progress dialog: the old file stays as it was, nothing is
// left beside it, nothing is said, and editing goes on.
void TestOutputJob::cancelKeepsOldFile()
{
    QFETCH(QByteArray, when);
    const QString fileName = m_Dir.filePath("kept.png");
    QVERIFY(writeFile(fileName, KeepMe));
    bool warned = false;
    ModalAnswer warning(
        [](QWidget *p_Widget) {
            auto *box = qobject_cast<QMessageBox *>(p_Widget);
            return box && box->windowTitle() == "Cover not saved";
        },
        [&warned](QWidget *p_Widget) {
            warned = true;
            qobject_cast<QMessageBox *>(p_Widget)->reject();
        });

    OutputJob *job = startImageOutput(fileName);
    QVERIFY(job);
    auto *progress = m_Window->findChild<QProgressDialog *>();
    QVERIFY(progress);
    QSignalSpy stage(job, when.constData());
    QSignalSpy done(job, SIGNAL(finished(QString)));
    // The file's name is shown as written, never taken for markup.
    QCOMPARE(progress->findChild<QLabel *>()->textFormat(), Qt::PlainText);
    auto *cancel = progress->findChild<QPushButton *>();
    QVERIFY(cancel);
    connect(job, when.constData(), cancel, SLOT(click()));
    QVERIFY(done.wait(20000));
    QVERIFY(!stage.isEmpty());

    QTRY_VERIFY(!m_Window->findChild<OutputJob *>());
    QCOMPARE(readFile(fileName), KeepMe);
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"kept.png", "photo.png"}));
    QVERIFY(!warned);
    QVERIFY(m_Window->findChild<QWidget *>("widget")->isEnabled());
}

// A window destroyed in the middle of a save, as when the program is ended
// from outside: the file is either whole or not written at all.
void TestOutputJob::windowGoneKeepsOldFile()
{
    const QString fileName = m_Dir.filePath("kept.png");
    QVERIFY(writeFile(fileName, KeepMe));
    OutputJob *job = startImageOutput(fileName);
    QVERIFY(job);
    QSignalSpy writing(job, SIGNAL(writing()));
    QVERIFY(writing.wait(20000));
    m_Scene->history()->setClean();
    m_Window.reset();
    QCOMPARE(readFile(fileName), KeepMe);
    QCOMPARE(QDir(m_Dir.path()).entryList(QDir::Files | QDir::Hidden),
             QStringList({"kept.png", "photo.png"}));
}

QTEST_MAIN(TestOutputJob)
#include "tst_outputjob.moc"
