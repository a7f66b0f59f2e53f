#pragma once

#include "pdfcover.h"

#include <QString>

// What a file holds, told by its first bytes as a file manager tells it,
// whatever its name says: a cover file renamed .pdf is still a cover file.
enum class CoverKind
{
    Other,
    CoverFile,
    Pdf,
};

// Read like every file from anyone: only a regular file, opened without
// blocking; anything else is Other.
CoverKind coverKind(const QString &p_FileName);

// A cover read from a cover file or from a PDF, whichever the file is by its
// first bytes; a file that is neither is refused as what its name says it
// is. For a cover file, origin stays PdfOrigin::Quillbay.
struct ReadCover
{
    CoverPdf read;
    CoverKind kind = CoverKind::Other;
};
ReadCover readCover(const QString &p_FileName);
