#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QPDF;

// The standard that each of the cover's PDFs claims: the editable one is an
// archive's PDF/A-3b, which may carry the cover it was made from; the one for
// print is the PDF/X-4 that print shops preflight, and carries nothing else.
enum class PdfStandard
{
    A3b,
    X4
};

// What the document information and its XMP twin say of the file, alike:
// a checker compares the two.
struct PdfDescription
{
    PdfStandard standard = PdfStandard::A3b;
    QString title;
    QString creatorTool;
    QString producer;
    QDateTime made;     // UTC, whole seconds
    QString documentId; // "uuid:..."
};

// A description of a file made now; the title falls back to a name when the
// cover's is blank, as preflight asks for one.
PdfDescription describeCoverPdf(PdfStandard p_Standard, const QString &p_Title);

// Replaces the document information with the description, and puts the XMP
// packet under the catalogue's /Metadata, unfiltered as PDF/A asks.
void describePdf(QPDF &p_Pdf, const PdfDescription &p_Description);

// The XMP packet, written by the toolkit's XML writer.
QByteArray xmpPacket(const PdfDescription &p_Description);
// The date as the document information writes it: D:YYYYMMDDHHmmSS+00'00'.
QString pdfDate(const QDateTime &p_Time);
// The same moment as XMP writes it: YYYY-MM-DDTHH:mm:ss+00:00.
QString xmpDate(const QDateTime &p_Time);
