// Two hundred photo opens and image exports in one process: the resident
// memory after them against after the first few, when every cache is warm.
// A leak of anything photo-sized shows as growth of more than one photo.

#include "benchsupport.h"
#include "coverexport.h"
#include "qposterscene.h"

#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {
constexpr int Cycles = 200;
constexpr int WarmCycles = 20;
// A phone-sized photo keeps two hundred rounds short.
constexpr QSize PhotoSize(2000, 1333);

void BM_Endurance(benchmark::State &p_State)
{
    QTemporaryDir dir;
    QImageReader reader(benchPhoto());
    reader.setScaledSize(PhotoSize);
    const QString photo = dir.filePath("photo.jpg");
    if (!reader.read().save(photo)) {
        p_State.SkipWithError("the endurance photo cannot be written");
        return;
    }
    const double decoded = double(PhotoSize.width()) * PhotoSize.height() * 4;
    const QString target = dir.filePath("cover.jpg");

    QPosterScene scene(nullptr);
    double warm = 0, last = 0;
    for (auto _ : p_State) {
        for (int cycle = 1; cycle <= Cycles; ++cycle) {
            if (!openedPhoto(p_State, &scene, photo, PhotoSize))
                return;
            if (!exportCoverImage(&scene, target).isEmpty()) {
                p_State.SkipWithError("the cover cannot be exported");
                return;
            }
            settleEvents();
            if (cycle == WarmCycles)
                warm = double(residentBytes());
        }
        last = double(residentBytes());
    }
    p_State.counters["decoded_bytes"] = decoded;
    p_State.counters["warm_bytes"] = warm;
    // The undo history keeps every replaced photo's file bytes by design;
    // growth beyond what it holds is what would be lost.
    const double kept = double(Cycles - WarmCycles) * double(QFileInfo(photo).size());
    p_State.counters["history_bytes"] = kept;
    p_State.counters["growth_copies"] = (last - warm - kept) / decoded;
}
BENCHMARK(BM_Endurance)->Iterations(1)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
