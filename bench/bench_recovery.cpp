// What keeping the cover for recovery costs while working on a cover with
// the 24-megapixel photo: the interface thread's time per change, with the
// keeping on and off, and the bytes written for a change of text.

#include "benchsupport.h"
#include "coverfile.h"
#include "coverjson.h"
#include "coverkeeper.h"
#include "mainwindow.h"
#include "qposterscene.h"
#include "qposterview.h"
#include "writtenbytes.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QKeyEvent>
#include <QLineEdit>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <memory>

namespace {
// A window holding the 24 MP photo, with an unsaved change already made, and
// its records in a folder of its own.
struct CoverAtWork
{
    QTemporaryDir home;
    std::unique_ptr<MainWindow> window;
    QLineEdit *title = nullptr;
    CoverKeeper *keeper = nullptr;

    bool setUp(benchmark::State &p_State)
    {
        qputenv("HOME", QFile::encodeName(home.path()));
        QStandardPaths::setTestModeEnabled(true);
        window = std::make_unique<MainWindow>();
        window->resize(1100, 800);
        window->show();
        for (int tries = 0; tries < 100 && !exposed(window.get()); ++tries)
            settleEvents();
        QPosterScene *scene = window->findChild<QPosterView *>()->scene();
        if (!openedPhoto(p_State, scene, benchPhoto()))
            return false;
        title = window->findChild<QLineEdit *>(QStringLiteral("title_edit"));
        keeper = window->findChild<CoverKeeper *>();
        if (!title || !keeper) {
            p_State.SkipWithError("the window has no title field or no keeper");
            return false;
        }
        title->setFocus();
        settleEvents();
        return true;
    }

    // A key typed into the title field as a window system delivers it, and
    // the paints it asks for.
    void type(bool p_Letter)
    {
        const int key = p_Letter ? Qt::Key_E : Qt::Key_Backspace;
        const QString text = p_Letter ? QStringLiteral("e") : QStringLiteral("\b");
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, text);
        QCoreApplication::sendEvent(title, &press);
        QCoreApplication::sendEvent(title, &release);
        settleEvents();
    }

    QString keptTitle() const
    {
        const QString record = keeper->recordPath();
        QFile noteFile(record + QStringLiteral("/record.json"));
        if (!noteFile.open(QIODevice::ReadOnly))
            return {};
        const QJsonObject note = QJsonDocument::fromJson(noteFile.readAll()).object();
        return readCoverFile(record + QLatin1Char('/') +
                             note.value(QStringLiteral("cover")).toString())
            .state.title.text;
    }
};

// One change: a letter typed, or erased, in the title, with the keeping on
// as the program runs it: its delay hands the cover over every two seconds
// of changes, and the record's own thread writes it. The runs are long
// enough for several such writes, and fail if none happened.
void changes(benchmark::State &p_State, bool p_Keeping)
{
    CoverAtWork cover;
    if (!cover.setUp(p_State))
        return;
    // The title keeps its own step, so the history never returns to clean.
    cover.type(true);
    if (!p_Keeping) {
        QObject::disconnect(cover.window->findChild<QPosterView *>()->scene()->history(), nullptr,
                            cover.keeper, nullptr);
        // What the photo's opening asked for goes too.
        cover.keeper->clear();
    }
    QElapsedTimer clock;
    clock.start();
    bool letter = false;
    for (auto _ : p_State) {
        cover.type(letter);
        letter = !letter;
    }
    // Only a run longer than the keeper's delay must have kept something;
    // the short runs that size the benchmark end before it is due.
    const bool kept =
        QFileInfo::exists(cover.keeper->recordPath() + QStringLiteral("/record.json"));
    if (p_Keeping ? clock.elapsed() > 3000 && !kept : kept)
        p_State.SkipWithError(p_Keeping ? "nothing was kept while typing"
                                        : "the keeping was not off");
    cover.keeper->keepNow();
    if (p_Keeping && cover.keptTitle() != cover.title->text())
        p_State.SkipWithError("the record does not hold the cover as it is");
}

void BM_ChangeKept(benchmark::State &p_State)
{
    changes(p_State, true);
}
BENCHMARK(BM_ChangeKept)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// The reference: the same changes with the keeping off.
void BM_ChangeNotKept(benchmark::State &p_State)
{
    changes(p_State, false);
}
BENCHMARK(BM_ChangeNotKept)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5.0);

// Bytes written for each change of the title, the photo already kept, beside
// the size of the cover's description.
void BM_BytesPerTextChange(benchmark::State &p_State)
{
    CoverAtWork cover;
    if (!cover.setUp(p_State) || bytesWrittenSoFar() < 0) {
        if (bytesWrittenSoFar() < 0)
            p_State.SkipWithError("no write counter in /proc/self/io");
        return;
    }
    cover.type(true);
    cover.keeper->keepNow();
    qint64 written = 0;
    bool letter = false;
    for (auto _ : p_State) {
        cover.type(letter);
        letter = !letter;
        const qint64 before = bytesWrittenSoFar();
        cover.keeper->keepNow();
        written += bytesWrittenSoFar() - before;
    }
    if (cover.keptTitle() != cover.title->text()) {
        p_State.SkipWithError("the record does not hold the cover as it is");
        return;
    }
    const CoverState state = cover.window->findChild<QPosterView *>()->scene()->state();
    p_State.counters["bytes_per_change"] = double(written) / double(p_State.iterations());
    p_State.counters["description_bytes"] =
        double(coverDescription(state, QStringLiteral("photo.jpeg")).size());
}
BENCHMARK(BM_BytesPerTextChange)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(1.0);
} // namespace
