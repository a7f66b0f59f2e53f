#pragma once

#include <QString>

// The fixture folder comes from QUILLBAY_BENCH_FIXTURES (scripts/bench makes
// the files there once); a missing file stops the run with a message rather
// than timing the error path of the code under test.
QString benchFixture(const char *p_Name);

// The 24-megapixel camera-like JPEG that the photo figures use.
inline QString benchPhoto()
{
    return benchFixture("photo.jpg");
}

// Resident memory of this process, from /proc/self/status, in bytes.
qint64 residentBytes();
qint64 peakResidentBytes();
// Lowers the peak to the current resident size, so that the next peak
// reading covers only what runs in between. False where the kernel cannot.
bool resetPeakResident();

// Lets queued work (scene updates, deferred deletes) run, as the event loop would.
void settleEvents();
