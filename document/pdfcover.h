#pragma once

#include "coverfile.h"

#include <QByteArray>
#include <QFileInfo>
#include <QString>

// A PDF that Quillbay wrote carries its cover file; reading it back takes
// only that cover from a PDF from anyone, within limits of its own.
// A photo that is no JPEG is in the PDF twice: as its image's pixels and
// inside the cover file.
constexpr qint64 MaxCoverPdfBytes = 2 * MaxCoverFileBytes + 64LL * 1024 * 1024;
// Quillbay's own PDFs have a few dozen objects; an update by another tool adds some.
constexpr int MaxCoverPdfObjects = 100'000;
// Entries of the embedded files' names tree looked at, and its depth.
constexpr int MaxAttachmentEntries = 1000;
constexpr int MaxNamesTreeDepth = 32;

struct CoverPdf
{
    CoverFile cover;
    // The PDF is not byte for byte as Quillbay wrote it.
    bool changed = false;
};

CoverPdf readCoverPdf(const QString &p_FileName);
CoverPdf parseCoverPdf(const QByteArray &p_Data);

// Whether the name ends in .pdf, in any letter case.
// Inline, so that telling a PDF needs no file module.
inline bool isPdfName(const QString &p_FileName)
{
    return QFileInfo(p_FileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}
