#pragma once

#include <QByteArray>
#include <QStringList>

// The rules of PDF/A-3b (ISO 19005-3) and PDF/X-4 (ISO 15930-7) that a cover's
// PDF can break, checked with qpdf's reading of the file and the toolkit's
// XML reader. Each rule is named after its clause (for PDF/A as validators'
// profiles number them; ISO 15930-7 is named by its subject).
enum class PdfClaim
{
    A3b,
    X4
};

// The rules checked for a claim, in the order they are checked.
QStringList conformanceRules(PdfClaim p_Claim);

// "rule: why" for every rule the file breaks; empty when it conforms.
QStringList conformanceFailures(const QByteArray &p_Pdf, PdfClaim p_Claim);
