#include "coverkind.h"

#include "filebytes.h"

CoverKind coverKind(const QString &p_FileName)
{
    const FileBytes head = readFileHead(p_FileName, PdfHeaderWithin);
    if (head.fault != FileBytes::None)
        return CoverKind::Other;
    if (startsAsCoverFile(head.bytes))
        return CoverKind::CoverFile;
    return startsAsPdf(head.bytes) ? CoverKind::Pdf : CoverKind::Other;
}

ReadCover readCover(const QString &p_FileName)
{
    CoverKind kind = coverKind(p_FileName);
    if (kind == CoverKind::Other)
        kind = isPdfName(p_FileName) ? CoverKind::Pdf : CoverKind::CoverFile;
    if (kind == CoverKind::Pdf)
        return {readCoverPdf(p_FileName), kind};
    return {{readCoverFile(p_FileName), PdfOrigin::Quillbay, {}}, kind};
}
