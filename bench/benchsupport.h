#pragma once

#include <QSize>
#include <QString>

class GraphicsPhotoItem;
class QPosterScene;
namespace benchmark {
class State;
}

// The fixture folder comes from QUILLBAY_BENCH_FIXTURES (scripts/bench makes
// the files there once); a missing file stops the run with a message rather
// than timing the error path of the code under test.
QString benchFixture(const char *p_Name);

// The 24-megapixel camera-like JPEG that the photo figures use.
inline QString benchPhoto()
{
    return benchFixture("photo.jpg");
}

// The size of benchPhoto(), and of each photo of the series.
constexpr QSize BenchPhotoSize(6000, 4000);

// One of the 24-megapixel photos that differ from benchPhoto() and from each
// other, numbered from 1 (scripts/bench makes benchPhotoSeriesLength of them).
constexpr int BenchPhotoSeriesLength = 20;
QString benchPhotoInSeries(int p_Number);

GraphicsPhotoItem *photoItemOf(QPosterScene *p_Scene);

// Opens the photo as the program does. An open that was refused, or that
// shows anything but the whole photo, would time or weigh nothing: then the
// benchmark is failed with the reason, and the result is false.
bool openedPhoto(benchmark::State &p_State, QPosterScene *p_Scene, const QString &p_Photo,
                 QSize p_Size = BenchPhotoSize);

// Resident memory of this process, from /proc/self/status, in bytes.
qint64 residentBytes();
qint64 peakResidentBytes();
// Lowers the peak to the current resident size, so that the next peak
// reading covers only what runs in between. False where the kernel cannot.
bool resetPeakResident();

class QWidget;
// Whether the widget's window is on the (possibly virtual) screen yet.
bool exposed(QWidget *p_Widget);

// Lets queued work (scene updates, deferred deletes) run, as the event loop would.
void settleEvents();
