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

// Who wrote the PDF that a cover came from, as far as the file tells.
enum class PdfOrigin
{
    // Quillbay, and the file is byte for byte as written.
    Quillbay,
    // Quillbay, and another program changed the file since.
    Changed,
    // Another program, which put a Quillbay cover inside.
    Foreign,
};

struct CoverPdf
{
    CoverFile cover;
    PdfOrigin origin = PdfOrigin::Quillbay;
    // With a refusal, the PDF library's own words, for whoever wants them:
    // the reason itself says in plain words what is wrong with the file.
    QString details;
};

CoverPdf readCoverPdf(const QString &p_FileName);
CoverPdf parseCoverPdf(const QByteArray &p_Data);

// Whether a file's first bytes are those of a PDF: its header, which readers
// find anywhere in the first kilobyte.
constexpr int PdfHeaderWithin = 1024;
inline bool startsAsPdf(const QByteArray &p_Head)
{
    return p_Head.left(PdfHeaderWithin).contains("%PDF-");
}

// Whether the name ends in .pdf, in any letter case.
// Inline, so that telling a PDF needs no file module.
inline bool isPdfName(const QString &p_FileName)
{
    return QFileInfo(p_FileName).suffix().compare(QLatin1String("pdf"), Qt::CaseInsensitive) == 0;
}
