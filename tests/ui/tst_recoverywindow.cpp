#include "coverfile.h"
#include "coverkeeper.h"
#include "fixturefiles.h"
#include "mainwindow.h"
#include "modaldialog.h"
#include "ownsettings.h"
#include "preflightnotes.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "recoveryoffer.h"
#include "recoveryrecord.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QJsonDocument>
#include <QJsonObject>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QUndoStack>

namespace {
// Well past the keeping delay, with room for a slow machine.
constexpr int RecordWaitMs = 15000;

QPosterScene *sceneOf(MainWindow &p_Window)
{
    return p_Window.findChild<QPosterView *>()->scene();
}

QString recordOf(MainWindow &p_Window)
{
    return p_Window.findChild<CoverKeeper *>()->recordPath();
}

bool isKept(const QString &p_Record)
{
    return QFileInfo::exists(p_Record + QStringLiteral("/record.json"));
}

// The cover as the record keeps it right now, read from its files.
CoverState keptCover(const QString &p_Record)
{
    const QJsonObject note =
        QJsonDocument::fromJson(readFile(p_Record + QStringLiteral("/record.json"))).object();
    return readCoverFile(p_Record + QLatin1Char('/') +
                         note.value(QStringLiteral("cover")).toString())
        .state;
}

bool showAndWait(MainWindow &p_Window)
{
    p_Window.show();
    p_Window.activateWindow();
    return QTest::qWaitForWindowActive(&p_Window);
}

void typeTitle(MainWindow &p_Window, const QString &p_Text)
{
    auto *title = p_Window.findChild<QLineEdit *>(QStringLiteral("title_edit"));
    title->setFocus();
    QTest::keyClicks(title, p_Text);
}

// How many times the preview's notes box says that the cover is not kept.
int notKeptNotes(MainWindow &p_Window)
{
    int notes = 0;
    auto *box = p_Window.findChild<PreflightNotes *>();
    if (box && box->isVisible())
        for (const QLabel *label : box->findChildren<QLabel *>())
            notes += label->text() == QStringLiteral("This cover is not being kept for recovery");
    return notes;
}

enum class Ending
{
    Saved,
    ClosedSaving,
    ClosedDiscarding,
    ClosedCancelled,
    OtherCoverOpened,
    TypingUndone,
};

// A record left behind by a window that is gone.
QString leaveRecord(const CoverState &p_State, const QString &p_FileName)
{
    RecoveryRecord record(recoveryFolder());
    if (!record.keepNow(p_State, p_FileName).isEmpty())
        return {};
    return record.path();
}
} // namespace
Q_DECLARE_METATYPE(Ending)

class TestRecoveryWindow : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void cleanup();
    void recordFollowsTheCover_data();
    void recordFollowsTheCover();
    void unwritableFolderOnlyShowsANote();
    void logoutKeepsTheCoverAtOnce();
    void recoveredCoverIsUnsavedAndSavesToItsFile();
    void recoveredCoverWithoutFileAsksForAName();
    void discardedRecordIsDeleted();
    void refusedRecordSaysWhy_data();
    void refusedRecordSaysWhy();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    OwnSettings m_Settings;
    QTemporaryDir m_Dir;
    QTemporaryDir m_Home;
};

void TestRecoveryWindow::initTestCase()
{
    QVERIFY(m_Settings.isValid());
    QVERIFY(m_Dir.isValid());
    // The records of this program only, whatever else runs beside it.
    qputenv("HOME", QFile::encodeName(m_Home.path()));
    QVERIFY(recoveryFolder().startsWith(m_Home.path()));
    CoverState cover;
    cover.title.text = QStringLiteral("On Disk");
    for (CoverTextState *text : {&cover.title, &cover.subTitle, &cover.header, &cover.text})
        text->font = QFont(QStringLiteral("Carlito"), 40);
    QCOMPARE(writeCoverFile(path(QStringLiteral("first.quillbay")), cover), QString());
    QCOMPARE(writeCoverFile(path(QStringLiteral("second.quillbay")), cover), QString());
}

void TestRecoveryWindow::cleanup()
{
    QFile::remove(recoveryFolder());
    QDir(recoveryFolder()).removeRecursively();
}

void TestRecoveryWindow::recordFollowsTheCover_data()
{
    QTest::addColumn<Ending>("ending");
    QTest::addColumn<bool>("kept");
    QTest::newRow("saved") << Ending::Saved << false;
    QTest::newRow("closed, changes saved") << Ending::ClosedSaving << false;
    QTest::newRow("closed, changes discarded") << Ending::ClosedDiscarding << false;
    QTest::newRow("close cancelled") << Ending::ClosedCancelled << true;
    QTest::newRow("another cover opened") << Ending::OtherCoverOpened << false;
    QTest::newRow("typing undone") << Ending::TypingUndone << false;
}

void TestRecoveryWindow::recordFollowsTheCover()
{
    QFETCH(Ending, ending);
    QFETCH(bool, kept);
    // Each row on a cover of its own, as saving changes it.
    const QString file = path(QStringLiteral("row.quillbay"));
    QFile::remove(file);
    QVERIFY(QFile::copy(path(QStringLiteral("first.quillbay")), file));
    MainWindow window;
    window.openFile(file);
    QVERIFY(showAndWait(window));
    // No record before the first keeping, so that a start loads no file module.
    QVERIFY(recordOf(window).isEmpty());
    typeTitle(window, QStringLiteral(" and more"));
    QTRY_VERIFY_WITH_TIMEOUT(isKept(recordOf(window)), RecordWaitMs);
    const QString record = recordOf(window);
    QCOMPARE(keptCover(record).title.text, QStringLiteral("On Disk and more"));

    const auto closeAnswering = [&](QMessageBox::StandardButton p_Button) {
        const ModalAnswer answer = answerNextDialog<QMessageBox>(
            [p_Button](QMessageBox *p_Box) { p_Box->button(p_Button)->click(); });
        window.close();
        QVERIFY(answer.answered());
    };
    switch (ending) {
    case Ending::Saved:
        QTest::keySequence(&window, QKeySequence::Save);
        break;
    case Ending::ClosedSaving:
        closeAnswering(QMessageBox::Save);
        break;
    case Ending::ClosedDiscarding:
        closeAnswering(QMessageBox::Discard);
        break;
    case Ending::ClosedCancelled:
        closeAnswering(QMessageBox::Cancel);
        break;
    case Ending::OtherCoverOpened:
        window.openFile(path(QStringLiteral("second.quillbay")));
        break;
    case Ending::TypingUndone:
        sceneOf(window)->history()->undo();
        break;
    }
    QCOMPARE(isKept(record), kept);
    QCOMPARE(QFileInfo::exists(record + QStringLiteral(".lock")), kept);
    if (ending == Ending::Saved || ending == Ending::ClosedSaving)
        QCOMPARE(readCoverFile(file).state.title.text, QStringLiteral("On Disk and more"));
    if (!kept && ending != Ending::Saved && ending != Ending::TypingUndone) {
        // Nothing is left behind for a later start to offer.
        QVERIFY(RecoveryRecord::takeOrphans(recoveryFolder()).empty());
        QVERIFY(!QFileInfo::exists(recoveryFolder()));
    }
}

void TestRecoveryWindow::unwritableFolderOnlyShowsANote()
{
    // Not even root makes a folder where a regular file is.
    QVERIFY(QDir().mkpath(QFileInfo(recoveryFolder()).path()));
    QVERIFY(writeFile(recoveryFolder(), "not a folder"));
    MainWindow window;
    QVERIFY(showAndWait(window));
    typeTitle(window, QStringLiteral(" typed"));
    QTRY_COMPARE_WITH_TIMEOUT(notKeptNotes(window), 1, RecordWaitMs);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    // Editing goes on; the next attempt still brings no dialog, and the note stays one.
    typeTitle(window, QStringLiteral(" on"));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("title_edit"))->text(),
             QStringLiteral("Sample Title typed on"));
    QTRY_COMPARE_WITH_TIMEOUT(keptCover(recordOf(window)).title.text, QString(), RecordWaitMs);
    QCOMPARE(notKeptNotes(window), 1);
    QVERIFY(QApplication::activeModalWidget() == nullptr);

    // Once the folder can be made, the cover is kept and the note goes.
    QVERIFY(QFile::remove(recoveryFolder()));
    QTRY_VERIFY_WITH_TIMEOUT(isKept(recordOf(window)), RecordWaitMs);
    QTRY_COMPARE(notKeptNotes(window), 0);
    QCOMPARE(keptCover(recordOf(window)).title.text, QStringLiteral("Sample Title typed on"));
    sceneOf(window)->history()->setClean();
}

void TestRecoveryWindow::logoutKeepsTheCoverAtOnce()
{
    MainWindow window;
    QVERIFY(showAndWait(window));
    typeTitle(window, QStringLiteral(" at logout"));
    QVERIFY(recordOf(window).isEmpty());
    // The session manager's request as the application hands it on; the
    // window's handler takes no argument, so any reference does.
    int sessionManager = 0;
    QVERIFY(QMetaObject::invokeMethod(qApp, "commitDataRequest", Qt::DirectConnection,
                                      QGenericArgument("QSessionManager&", &sessionManager)));
    const QString record = recordOf(window);
    QVERIFY(isKept(record));
    QCOMPARE(keptCover(record).title.text, QStringLiteral("Sample Title at logout"));
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    sceneOf(window)->history()->setClean();
}

void TestRecoveryWindow::recoveredCoverIsUnsavedAndSavesToItsFile()
{
    const QString file = path(QStringLiteral("recovered.quillbay"));
    CoverState state = readCoverFile(path(QStringLiteral("first.quillbay"))).state;
    state.title.text = QStringLiteral("Recovered Title");
    state.text.text = QStringLiteral("Body\nkept");
    const QString record = leaveRecord(state, file);
    QVERIFY(!record.isEmpty());

    MainWindow window;
    QString question;
    {
        const ModalAnswer answer = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
            question = p_Box->text();
            QCOMPARE(p_Box->textFormat(), Qt::PlainText);
            QCOMPARE(p_Box->defaultButton()->text(), QStringLiteral("Recover"));
            p_Box->defaultButton()->click();
        });
        QVERIFY(offerRecoveredCovers(&window));
        QVERIFY(answer.answered());
    }
    QVERIFY2(question.contains(QStringLiteral("“recovered.quillbay”")), qPrintable(question));
    QVERIFY(showAndWait(window));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("title_edit"))->text(),
             QStringLiteral("Recovered Title"));
    QVERIFY(!sceneOf(window)->history()->isClean());
    // The window goes on with the record it recovered.
    QCOMPARE(recordOf(window), record);
    QVERIFY(isKept(record));

    // Saved straight to the file it came from, which removes the record.
    QTest::keySequence(&window, QKeySequence::Save);
    QVERIFY(QApplication::activeModalWidget() == nullptr);
    QCOMPARE(readCoverFile(file).state.title.text, QStringLiteral("Recovered Title"));
    QCOMPARE(readCoverFile(file).state.text.text, QStringLiteral("Body\nkept"));
    QVERIFY(!isKept(record));
}

void TestRecoveryWindow::recoveredCoverWithoutFileAsksForAName()
{
    CoverState state = readCoverFile(path(QStringLiteral("first.quillbay"))).state;
    state.title.text = QStringLiteral("Never Saved");
    QVERIFY(!leaveRecord(state, QString()).isEmpty());
    MainWindow window;
    {
        const ModalAnswer answer = answerNextDialog<QMessageBox>(
            [](QMessageBox *p_Box) { p_Box->defaultButton()->click(); });
        QVERIFY(offerRecoveredCovers(&window));
    }
    QVERIFY(showAndWait(window));
    const QString file = path(QStringLiteral("named.quillbay"));
    const ModalAnswer answer = answerNextDialog<QFileDialog>(
        [file](QFileDialog *p_Dialog) { chooseFile(p_Dialog, file); });
    QTest::keySequence(&window, QKeySequence::Save);
    QVERIFY(answer.answered());
    QCOMPARE(readCoverFile(file).state.title.text, QStringLiteral("Never Saved"));
}

void TestRecoveryWindow::discardedRecordIsDeleted()
{
    CoverState state = readCoverFile(path(QStringLiteral("first.quillbay"))).state;
    const QString first = leaveRecord(state, QString());
    const QString second = leaveRecord(state, path(QStringLiteral("first.quillbay")));
    MainWindow window;
    int asked = 0;
    {
        // Both are offered, one question each.
        const ModalAnswer answer = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
            ++asked;
            for (QAbstractButton *button : p_Box->buttons())
                if (button->text() == QStringLiteral("Discard"))
                    button->click();
        });
        const ModalAnswer again = answerNextDialog<QMessageBox>([&](QMessageBox *p_Box) {
            ++asked;
            for (QAbstractButton *button : p_Box->buttons())
                if (button->text() == QStringLiteral("Discard"))
                    button->click();
        });
        QVERIFY(!offerRecoveredCovers(&window));
    }
    QCOMPARE(asked, 2);
    QVERIFY(!QFileInfo::exists(first));
    QVERIFY(!QFileInfo::exists(second));
    QVERIFY(showAndWait(window));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("title_edit"))->text(),
             QStringLiteral("Sample Title"));
}

void TestRecoveryWindow::refusedRecordSaysWhy_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<bool>("remains");
    QTest::newRow("discarded") << QStringLiteral("Discard") << false;
    QTest::newRow("kept for later") << QStringLiteral("Keep for Later") << true;
}

void TestRecoveryWindow::refusedRecordSaysWhy()
{
    QFETCH(QString, answer);
    QFETCH(bool, remains);
    CoverState state = readCoverFile(path(QStringLiteral("first.quillbay"))).state;
    // A photo that no reader decodes is refused only as the window shows it.
    state.photo.bytes = QByteArray(4096, 'x');
    const QString record = leaveRecord(state, QString());
    MainWindow window;
    QStringList questions;
    {
        // Told apart by their words, so that neither answer takes the other's question.
        const auto refusal = [](QWidget *p_Widget) {
            auto *box = qobject_cast<QMessageBox *>(p_Widget);
            return box && box->text().contains(QStringLiteral("cannot be recovered"));
        };
        const ModalAnswer recover(
            [refusal](QWidget *p_Widget) {
                return qobject_cast<QMessageBox *>(p_Widget) && !refusal(p_Widget);
            },
            [&](QWidget *p_Widget) {
                auto *box = static_cast<QMessageBox *>(p_Widget);
                questions << box->text();
                box->defaultButton()->click();
            });
        const ModalAnswer refused(refusal, [&](QWidget *p_Widget) {
            auto *box = static_cast<QMessageBox *>(p_Widget);
            questions << box->text();
            QCOMPARE(box->textFormat(), Qt::PlainText);
            QCOMPARE(box->defaultButton()->text(), QStringLiteral("Keep for Later"));
            for (QAbstractButton *button : box->buttons())
                if (button->text() == answer)
                    button->click();
        });
        QVERIFY(!offerRecoveredCovers(&window));
    }
    QCOMPARE(questions.size(), 2);
    // The reason is the photo reader's own.
    QVERIFY2(questions.last().count(QStringLiteral("\n\n")) >= 2, qPrintable(questions.last()));
    QVERIFY(isKept(record) == remains);
    QVERIFY(showAndWait(window));
    QCOMPARE(window.findChild<QLineEdit *>(QStringLiteral("title_edit"))->text(),
             QStringLiteral("Sample Title"));
}

QTEST_MAIN(TestRecoveryWindow)
#include "tst_recoverywindow.moc"
