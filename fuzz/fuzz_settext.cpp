// Feeds arbitrary HTML to the cover's body text, as the editor sends it on
// every keystroke, and paints the cover as the preview does afterwards. Text
// pasted into the editor can carry any markup.

#include "fuzzapplication.h"
#include "qposterscene.h"

#include <QImage>
#include <QPainter>
#include <QString>

namespace {
// The editor's HTML for a few paragraphs is a few kilobytes; longer inputs
// only make each run slower. scripts/fuzz passes the same -max_len.
constexpr size_t MaxInputSize = 4096;
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    if (p_Size > MaxInputSize)
        return 0;
    // A fresh cover for every input, so that a crash replays from its input
    // alone.
    QPosterScene scene(nullptr);
    scene.setText(
        QString::fromUtf8(reinterpret_cast<const char *>(p_Data), static_cast<int>(p_Size)));

    // About the size of the preview's cover at its smallest.
    QImage preview(97, 126, QImage::Format_ARGB32_Premultiplied);
    preview.fill(Qt::white);
    QPainter painter(&preview);
    scene.render(&painter);
    return 0;
}
