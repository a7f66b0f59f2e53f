// Peak resident memory while the cover takes 24-megapixel photos, in a
// process of its own so that nothing run before skews the peak. Decoded, a
// photo is width x height x 4 bytes; the cover should never need to hold
// more than one such copy at a time, beside what it keeps of each photo.

#include "benchsupport.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QUndoStack>

#include <benchmark/benchmark.h>

#include <cmath>

namespace {
const double DecodedBytes = double(BenchPhotoSize.width()) * BenchPhotoSize.height() * 4;

// The preview as the window shows it, painted.
struct ShownPreview
{
    ShownPreview()
    {
        view.resize(600, 800);
        view.show();
        for (int tries = 0; tries < 100 && !exposed(&view); ++tries)
            settleEvents();
        settleEvents();
    }
    void paint()
    {
        view.viewport()->repaint();
        settleEvents();
    }

    QPosterView view{nullptr};
};

void BM_PhotoMemory(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    ShownPreview preview;
    QPosterScene *scene = preview.view.scene();

    double baseline = 0, peakOpen = 0, peakShown = 0, replaceBaseline = 0, peakReplace = 0;
    for (auto _ : p_State) {
        baseline = double(residentBytes());
        if (!resetPeakResident())
            p_State.SkipWithError("the peak resident size cannot be reset here");
        if (!openedPhoto(p_State, scene, photo))
            return;
        peakOpen = double(peakResidentBytes());

        // What the preview draws from must not be a second copy either.
        preview.paint();
        peakShown = double(peakResidentBytes());

        // Opening another photo over the first: both are alive until the new one is in place.
        settleEvents();
        replaceBaseline = double(residentBytes());
        resetPeakResident();
        if (!openedPhoto(p_State, scene, photo))
            return;
        peakReplace = double(peakResidentBytes());
    }
    p_State.counters["decoded_bytes"] = DecodedBytes;
    p_State.counters["baseline_bytes"] = baseline;
    p_State.counters["peak_open_bytes"] = peakOpen;
    p_State.counters["open_copies"] = (peakOpen - baseline) / DecodedBytes;
    p_State.counters["shown_copies"] = (peakShown - baseline) / DecodedBytes;
    p_State.counters["replace_copies"] = (peakReplace - replaceBaseline) / DecodedBytes;
}
BENCHMARK(BM_PhotoMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// Framing the photo shown: zoom steps, turns, a mirror and their undo, each
// painted. The peak while framing, over the cover before the photo came:
// the item draws the one decoded copy through its transform, so no scaled
// or turned copy is ever made.
void BM_FramingMemory(benchmark::State &p_State)
{
    ShownPreview preview;
    QPosterScene *scene = preview.view.scene();
    double baseline = 0, peak = 0;
    for (auto _ : p_State) {
        baseline = double(residentBytes());
        if (!openedPhoto(p_State, scene, benchPhoto()))
            return;
        preview.paint();
        settleEvents();
        if (!resetPeakResident())
            p_State.SkipWithError("the peak resident size cannot be reset here");
        for (int i = 0; i < 8; ++i) {
            scene->zoomPhoto(1.25, QPointF(700, 900), true);
            preview.paint();
        }
        scene->turnPhotoRight();
        preview.paint();
        scene->flipPhotoHorizontal();
        preview.paint();
        scene->turnPhotoLeft();
        preview.paint();
        for (int i = 0; i < 3; ++i) {
            scene->history()->undo();
            preview.paint();
        }
        peak = double(peakResidentBytes());
    }
    if (scene->photoState().zoom <= 1.0)
        p_State.SkipWithError("the photo was not zoomed");
    p_State.counters["decoded_bytes"] = DecodedBytes;
    p_State.counters["framing_copies"] = (peak - baseline) / DecodedBytes;
}
BENCHMARK(BM_FramingMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A user trying one photo after another: twenty different ones opened in a
// row over the photo already on the cover, each shown in the preview. While
// a photo opens, the one it replaces is still shown, so one decoded copy more
// is the least; beyond it the cover may keep each photo's file bytes (for
// undo), never a decoded copy.
void BM_PhotoSeriesMemory(benchmark::State &p_State)
{
    QStringList photos;
    double fileBytes = 0;
    for (int number = 1; number <= BenchPhotoSeriesLength; ++number) {
        photos << benchPhotoInSeries(number);
        fileBytes += double(QFileInfo(photos.last()).size());
    }
    ShownPreview preview;
    QPosterScene *scene = preview.view.scene();

    double baseline = 0, peak = 0;
    for (auto _ : p_State) {
        if (!openedPhoto(p_State, scene, benchPhoto()))
            return;
        preview.paint();
        baseline = double(residentBytes());
        if (!resetPeakResident())
            p_State.SkipWithError("the peak resident size cannot be reset here");
        for (const QString &photo : photos) {
            if (!openedPhoto(p_State, scene, photo))
                return;
            preview.paint();
        }
        peak = double(peakResidentBytes());
    }
    // One decoded copy as it is allocated: whole 2 MB huge pages.
    constexpr double HugePage = 2 << 20;
    p_State.counters["decoded_bytes"] = std::ceil(DecodedBytes / HugePage) * HugePage;
    p_State.counters["file_bytes"] = fileBytes;
    p_State.counters["rise_bytes"] = peak - baseline;
    p_State.counters["photos"] = photos.size();
}
BENCHMARK(BM_PhotoSeriesMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A hostile icon must be refused before anything is decoded: its time and
// peak beside those of opening the 24-megapixel photo.
void BM_IconBombRefused(benchmark::State &p_State)
{
    const QString bomb = benchFixture("iconbomb.ico");
    const QString photo = benchPhoto();
    QPosterScene scene(nullptr);

    double refuseMs = 0, refuseRise = 0, openMs = 0;
    for (auto _ : p_State) {
        QString reason;
        const QMetaObject::Connection refusal = QObject::connect(
            &scene, &QPosterScene::photoNotOpened,
            [&reason](const QString &, const QString &p_Reason) { reason = p_Reason; });
        if (!resetPeakResident())
            p_State.SkipWithError("the peak resident size cannot be reset here");
        const double baseline = double(residentBytes());
        QElapsedTimer timer;
        timer.start();
        scene.openPhoto(bomb);
        refuseMs = timer.nsecsElapsed() / 1e6;
        refuseRise = double(peakResidentBytes()) - baseline;
        QObject::disconnect(refusal);
        if (reason.isEmpty()) {
            p_State.SkipWithError("the icon was not refused");
            return;
        }
        timer.restart();
        if (!openedPhoto(p_State, &scene, photo))
            return;
        openMs = timer.nsecsElapsed() / 1e6;
    }
    p_State.counters["refuse_ms"] = refuseMs;
    p_State.counters["refuse_rise_bytes"] = refuseRise;
    p_State.counters["open_ms"] = openMs;
}
BENCHMARK(BM_IconBombRefused)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
