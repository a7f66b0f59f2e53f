#pragma once

#include <QString>

// What a command-line export writes.
enum class CoverOutputType
{
    None,
    Png,
    Jpeg,
    Pdf,
    // The PDF for print, with 3 mm of bleed around the page.
    PdfPrint,
};

// The type that --type names ("png", "jpeg", "pdf", "pdf-print"), or None.
CoverOutputType outputTypeNamed(const QString &p_Name);
// The type that a file name's suffix asks for, in any letter case, or None.
CoverOutputType outputTypeOfName(const QString &p_FileName);
