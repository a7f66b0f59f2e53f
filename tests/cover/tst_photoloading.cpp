#include "coveritems.h"
#include "graphicsphotoitem.h"
#include "photoloading.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QApplication>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QUndoStack>

#include <atomic>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {
// A disk that hands over the photo only when the test lets it; shared with
// loads the window has given up on, which may end after the test function.
class SlowDisk
{
public:
    explicit SlowDisk(QString p_Error = {}) : m_Error(std::move(p_Error)) {}

    void release()
    {
        {
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Released = true;
        }
        m_Release.notify_all();
    }

    LoadedPhoto load(const QString &p_FileName)
    {
        {
            std::unique_lock<std::mutex> lock(m_Mutex);
            m_Release.wait(lock, [this] { return m_Released; });
        }
        LoadedPhoto photo;
        if (m_Error.isEmpty())
            photo = loadPhoto(p_FileName);
        else
            photo.error = m_Error;
        ++m_Ended;
        return photo;
    }

    int ended() const { return m_Ended; }

private:
    QString m_Error;
    std::mutex m_Mutex;
    std::condition_variable m_Release;
    bool m_Released = false;
    std::atomic_int m_Ended{0};
};

// Loads from p_Disk; the progress shows soon, so that the test need not wait long.
void loadFrom(const std::shared_ptr<SlowDisk> &p_Disk)
{
    PhotoLoading loading;
    loading.load = [p_Disk](const QString &p_FileName) { return p_Disk->load(p_FileName); };
    loading.quietMs = 20;
    loading.progressMs = 60;
    setPhotoLoading(loading);
}

// Loads at once, with the delays far beyond any machine's pace.
void loadAtOnce()
{
    PhotoLoading loading;
    loading.quietMs = 60000;
    loading.progressMs = 120000;
    setPhotoLoading(loading);
}

// Answers the progress, from the open's own event loop, once it shows and
// has the keyboard, as the user would.
void whenProgressShows(const std::function<void(QProgressDialog *)> &p_Answer)
{
    QTimer::singleShot(5, [p_Answer] {
        auto *progress = qobject_cast<QProgressDialog *>(QApplication::activeModalWidget());
        if (progress && progress->isVisible() && progress->isActiveWindow())
            p_Answer(progress);
        else
            whenProgressShows(p_Answer);
    });
}

// Counts the progress dialogs shown while it lives.
class ProgressShows : public QObject
{
public:
    ProgressShows() { qApp->installEventFilter(this); }
    int count() const { return m_Count; }

protected:
    bool eventFilter(QObject *p_Watched, QEvent *p_Event) override
    {
        if (p_Event->type() == QEvent::Show && qobject_cast<QProgressDialog *>(p_Watched))
            ++m_Count;
        return false;
    }

private:
    int m_Count = 0;
};
} // namespace

class TestPhotoLoading : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quickLoadShowsNothing();
    void slowLoadShowsProgressThenPlaces();
    void cancelKeepsCover_data();
    void cancelKeepsCover();
    void errorAfterSlowLoadSaysWhy();
    void windowClosedWhileProgressShows();
    // Last: a quit ends every event loop that starts after it in Qt 5.
    void quitWhileProgressShows();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }

    QTemporaryDir m_Dir;
};

void TestPhotoLoading::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    QImage image(1200, 800, QImage::Format_RGB32);
    image.fill(Qt::darkGreen);
    QVERIFY(image.save(path("landscape.jpg"), "JPEG", 10));
    image = image.scaled(600, 800);
    image.fill(Qt::darkBlue);
    QVERIFY(image.save(path("<b>portrait.jpg"), "JPEG", 10));
}

// As an open always was: done before any other event is handled.
void TestPhotoLoading::quickLoadShowsNothing()
{
    loadAtOnce();
    QPosterView view(nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPosterScene *scene = view.scene();
    ProgressShows shows;
    bool otherEventRan = false;
    QObject otherEvent;
    QTimer::singleShot(0, &otherEvent, [&otherEventRan] { otherEventRan = true; });

    scene->openPhoto(path("landscape.jpg"));

    QVERIFY(!otherEventRan);
    QCOMPARE(photoOf(scene)->pixmap().size(), QSize(1200, 800));
    QCOMPARE(scene->history()->count(), 1);
    QCOMPARE(shows.count(), 0);
    QVERIFY(!QGuiApplication::overrideCursor());
}

void TestPhotoLoading::slowLoadShowsProgressThenPlaces()
{
    const auto disk = std::make_shared<SlowDisk>();
    loadFrom(disk);
    QPosterView view(nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPosterScene *scene = view.scene();

    bool answered = false;
    whenProgressShows([&](QProgressDialog *p_Progress) {
        answered = true;
        QCOMPARE(p_Progress->parentWidget(), &view);
        QCOMPARE(p_Progress->windowModality(), Qt::WindowModal);
        QCOMPARE(p_Progress->maximum(), 0);
        const auto *label = p_Progress->findChild<QLabel *>();
        QVERIFY(label);
        QCOMPARE(label->textFormat(), Qt::PlainText);
        QCOMPARE(label->text(), QString("Opening the photo \"<b>portrait.jpg\"..."));
        // Cancel is pressed with the ordinary pointer.
        QVERIFY(!QGuiApplication::overrideCursor());
        QCOMPARE(scene->history()->count(), 0);
        disk->release();
    });
    scene->openPhoto(path("<b>portrait.jpg"));

    QVERIFY(answered);
    QCOMPARE(photoOf(scene)->pixmap().size(), QSize(600, 800));
    QCOMPARE(scene->history()->count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
    QVERIFY(view.findChildren<QProgressDialog *>().isEmpty());
}

void TestPhotoLoading::cancelKeepsCover_data()
{
    QTest::addColumn<QString>("by");
    QTest::newRow("Cancel button") << "button";
    QTest::newRow("Escape key") << "key";
    // What Escape does when it reaches the dialog ahead of its shortcut.
    QTest::newRow("dialog rejected") << "reject";
}

void TestPhotoLoading::cancelKeepsCover()
{
    QFETCH(QString, by);
    loadAtOnce();
    QPosterView view(nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPosterScene *scene = view.scene();
    scene->openPhoto(path("landscape.jpg"));
    const qint64 shown = photoOf(scene)->pixmap().cacheKey();
    const CoverPhotoState before = scene->photoState();
    QCOMPARE(scene->history()->count(), 1);

    const auto disk = std::make_shared<SlowDisk>();
    loadFrom(disk);
    QSignalSpy refusals(scene, &QPosterScene::photoNotOpened);
    whenProgressShows([by](QProgressDialog *p_Progress) {
        if (by == "key") {
            QTest::keyClick(p_Progress, Qt::Key_Escape);
        } else if (by == "reject") {
            p_Progress->reject();
        } else {
            auto *cancel = p_Progress->findChild<QPushButton *>();
            QVERIFY(cancel);
            QTest::mouseClick(cancel, Qt::LeftButton);
        }
    });
    scene->openPhoto(path("<b>portrait.jpg"));

    // The load given up on ends later, and its photo goes nowhere.
    disk->release();
    QTRY_COMPARE(disk->ended(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(refusals.count(), 0);
    QCOMPARE(photoOf(scene)->pixmap().cacheKey(), shown);
    QCOMPARE(scene->photoState().bytes, before.bytes);
    QCOMPARE(scene->photoState().scale, before.scale);
    QCOMPARE(scene->photoState().pos, before.pos);
    QCOMPARE(scene->history()->count(), 1);
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPhotoLoading::errorAfterSlowLoadSaysWhy()
{
    const auto disk = std::make_shared<SlowDisk>("The disk was ejected.");
    loadFrom(disk);
    QPosterView view(nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPosterScene *scene = view.scene();
    QSignalSpy refusals(scene, &QPosterScene::photoNotOpened);
    whenProgressShows([disk](QProgressDialog *) { disk->release(); });

    scene->openPhoto(path("landscape.jpg"));

    QCOMPARE(refusals.count(), 1);
    QCOMPARE(refusals.at(0).at(0).toString(), path("landscape.jpg"));
    QCOMPARE(refusals.at(0).at(1).toString(), QString("The disk was ejected."));
    QVERIFY(photoOf(scene)->pixmap().isNull());
    QCOMPARE(scene->history()->count(), 0);
}

void TestPhotoLoading::windowClosedWhileProgressShows()
{
    const auto disk = std::make_shared<SlowDisk>();
    loadFrom(disk);
    auto *view = new QPosterView(nullptr);
    view->setAttribute(Qt::WA_DeleteOnClose);
    view->show();
    QVERIFY(QTest::qWaitForWindowExposed(view));
    QPointer<QPosterView> alive = view;
    whenProgressShows([view](QProgressDialog *) { view->close(); });

    view->scene()->openPhoto(path("landscape.jpg"));

    QTRY_VERIFY(alive.isNull());
    disk->release();
    QTRY_COMPARE(disk->ended(), 1);
    QCoreApplication::processEvents();
    QVERIFY(!QApplication::activeModalWidget());
}

void TestPhotoLoading::quitWhileProgressShows()
{
    const auto disk = std::make_shared<SlowDisk>();
    loadFrom(disk);
    QPosterView view(nullptr);
    view.show();
    QVERIFY(QTest::qWaitForWindowExposed(&view));
    QPosterScene *scene = view.scene();
    // What a quit comes to in the program's own event loop, which a test has not.
    whenProgressShows([](QProgressDialog *) { QCoreApplication::exit(0); });

    scene->openPhoto(path("landscape.jpg"));

    QCOMPARE(scene->history()->count(), 0);
    QVERIFY(view.findChildren<QProgressDialog *>().isEmpty());
    disk->release();
    QTRY_COMPARE(disk->ended(), 1);
    QCoreApplication::processEvents();
    QCOMPARE(scene->history()->count(), 0);
}

QTEST_MAIN(TestPhotoLoading)
#include "tst_photoloading.moc"
