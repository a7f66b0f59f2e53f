// Feeds arbitrary bytes to the reader of a cover inside a PDF: a PDF may
// come from anyone, so every input must either be refused with a reason or
// give a cover whose every value lies within a cover file's bounds.

#include "coverjson.h"
#include "fuzzinput.h"
#include "pdfcover.h"

#include <QByteArray>
#include <QGuiApplication>

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    // Fonts are named by the cover's description; no display is needed.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    silenceQtMessages();
    static int argc = 1;
    static char name[] = "fuzz";
    static char *argv[] = {name, nullptr};
    static QGuiApplication *application = new QGuiApplication(argc, argv);
    (void)application;
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), int(p_Size));
    const CoverPdf pdf = parseCoverPdf(data);
    if (pdf.cover.error.isEmpty()) {
        fuzzCheck(checkCoverState(pdf.cover.state).isEmpty(), "a cover out of bounds was accepted");
        fuzzCheck(pdf.cover.state.photo.bytes.size() <= MaxPhotoEntryBytes,
                  "an oversized photo was accepted");
    } else {
        fuzzCheck(pdf.cover.state.photo.bytes.isEmpty(), "a refused PDF kept its photo");
    }
    return 0;
}
