#pragma once

#include "coverstate.h"

#include <QByteArray>
#include <QString>

// A cover file is a ZIP container in the manner of ODF documents: first the
// entry "mimetype", stored, holding CoverMimeType, so that the type shows at
// a fixed place in the first bytes; then the description (coverjson.h) as
// "cover.json"; then the photo's original file bytes, stored as they are.
inline const QString CoverMimeType = QStringLiteral("application/vnd.tessaron.quillbay");
inline const QString CoverFileSuffix = QStringLiteral("quillbay");

// Limits that a cover file from anyone must keep. Sizes are checked as the
// container declares them, before anything is unpacked, and again against
// the bytes actually unpacked.
// A photo of MaxPhotoPixels (photoloader.h) as a camera JPEG or PNG stays
// below the photo limit; the description of four texts at their longest,
// every character escaped, stays below its own.
constexpr qint64 MaxPhotoEntryBytes = 512LL * 1024 * 1024;
constexpr qint64 MaxDescriptionBytes = 8LL * 1024 * 1024;
constexpr qint64 MaxCoverFileBytes = MaxPhotoEntryBytes + MaxDescriptionBytes + 1024 * 1024;
// The three entries and room for a few that a later minor version may add.
constexpr int MaxCoverEntries = 16;

// Writes the cover through QSaveFile, so that an existing file is replaced
// only by a complete new one. Returns the reason, in words for the user, why
// it could not be written, or an empty string.
QString writeCoverFile(const QString &p_FileName, const CoverState &p_State);
// Where the photo's file bytes are kept: in the container, or, for a PDF
// whose page holds them already, outside it, the description naming the
// photo's entry all the same.
enum class PhotoBytes
{
    Inside,
    Outside
};
// The same cover file into p_Data, in memory.
QString coverFileData(const CoverState &p_State, QByteArray &p_Data,
                      PhotoBytes p_Photo = PhotoBytes::Inside);

// A cover read back, or the reason, in words for the user, why it was refused.
struct CoverFile
{
    CoverState state;
    QString error;
};

// Reading writes nothing to disk and takes no name inside the container as a
// path. The photo's bytes are checked here only for their size; decoding them
// is the photo loader's task, with its own checks.
CoverFile readCoverFile(const QString &p_FileName);
// p_OutsidePhoto stands in for a photo entry that the description names and
// the container leaves out (PhotoBytes::Outside), within MaxPhotoEntryBytes;
// a photo entry inside wins.
CoverFile parseCoverFile(const QByteArray &p_Data, const QByteArray &p_OutsidePhoto = {});

// Whether a file's first bytes are those of a cover file, "mimetype" entry and
// type name; a few hundred bytes tell.
bool startsAsCoverFile(const QByteArray &p_Head);
