// Peak resident memory while the cover takes the 24-megapixel photo, in a
// process of its own so that nothing run before skews the peak. Decoded, the
// photo is width x height x 4 bytes; the cover should never need to hold
// more than one such copy at a time.

#include "benchsupport.h"
#include "qposterscene.h"
#include "qposterview.h"

#include <QImageReader>
#include <QWindow>

#include <benchmark/benchmark.h>

namespace {
void BM_PhotoMemory(benchmark::State &p_State)
{
    const QString photo = benchPhoto();
    const QSize size = QImageReader(photo).size();
    const double decoded = double(size.width()) * size.height() * 4;

    QPosterView view(nullptr);
    view.resize(600, 800);
    view.show();
    for (int tries = 0; tries < 100 && !(view.windowHandle() && view.windowHandle()->isExposed());
         ++tries)
        settleEvents();
    settleEvents();
    QPosterScene *scene = view.scene();

    double baseline = 0, peakOpen = 0, peakShown = 0, replaceBaseline = 0, peakReplace = 0;
    for (auto _ : p_State) {
        baseline = double(residentBytes());
        if (!resetPeakResident())
            p_State.SkipWithError("the peak resident size cannot be reset here");
        scene->openPhoto(photo);
        peakOpen = double(peakResidentBytes());

        // What the preview draws from must not be a second copy either.
        view.viewport()->repaint();
        settleEvents();
        peakShown = double(peakResidentBytes());

        // Opening another photo over the first: both are alive until the new one is in place.
        settleEvents();
        replaceBaseline = double(residentBytes());
        resetPeakResident();
        scene->openPhoto(photo);
        peakReplace = double(peakResidentBytes());
    }
    p_State.counters["decoded_bytes"] = decoded;
    p_State.counters["baseline_bytes"] = baseline;
    p_State.counters["peak_open_bytes"] = peakOpen;
    p_State.counters["open_copies"] = (peakOpen - baseline) / decoded;
    p_State.counters["shown_copies"] = (peakShown - baseline) / decoded;
    p_State.counters["replace_copies"] = (peakReplace - replaceBaseline) / decoded;
}
BENCHMARK(BM_PhotoMemory)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
