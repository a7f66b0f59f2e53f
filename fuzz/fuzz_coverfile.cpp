// Feeds arbitrary bytes to the cover file reader: a cover file may come from
// anyone, so every input must either be refused with a reason or give a
// cover whose every value lies within the bounds, and such a cover must save
// and read back as itself. The same bytes also go to the description reader
// alone, which the container's checksums would otherwise keep the mutations
// away from.

#include "coverfile.h"
#include "coverjson.h"
#include "fuzzapplication.h"

#include <QByteArray>
#include <QString>

namespace {
void checkAccepted(const CoverState &p_State)
{
    fuzzCheck(checkCoverState(p_State).isEmpty(), "a cover out of bounds was accepted");
    fuzzCheck(p_State.photo.bytes.size() <= MaxPhotoEntryBytes, "an oversized photo was accepted");

    const QString path = fuzzInputPath(QStringLiteral(".quillbay"));
    fuzzCheck(writeCoverFile(path, p_State).isEmpty(), "an accepted cover cannot be saved");
    const CoverFile again = readCoverFile(path);
    fuzzCheck(again.error.isEmpty(), "a saved cover is refused");
    fuzzCheck(again.state.title.text == p_State.title.text &&
                  again.state.text.text == p_State.text.text &&
                  again.state.photo.bytes == p_State.photo.bytes &&
                  again.state.photo.pos == p_State.photo.pos &&
                  again.state.photo.zoom == p_State.photo.zoom &&
                  again.state.photo.quarterTurns == p_State.photo.quarterTurns &&
                  again.state.photo.mirrored == p_State.photo.mirrored &&
                  again.state.title.font.pointSizeF() == p_State.title.font.pointSizeF() &&
                  again.state.header.color == p_State.header.color,
              "a saved cover reads back differently");
}
} // namespace

extern "C" int LLVMFuzzerInitialize(int *, char ***)
{
    startFuzzApplication();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), int(p_Size));

    const CoverFile cover = parseCoverFile(data);
    if (cover.error.isEmpty())
        checkAccepted(cover.state);
    else
        fuzzCheck(cover.state.photo.bytes.isEmpty(), "a refused cover kept its photo");

    const CoverDescription description = parseCoverDescription(data);
    if (description.error.isEmpty())
        checkAccepted(description.state);
    return 0;
}
