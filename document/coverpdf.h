#pragma once

#include "coverfile.h"

#include <QByteArray>
#include <QIODevice>
#include <QImage>
#include <QRectF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <QTransform>

#include <functional>

// The cover's PDF: the toolkit draws the page, then the file is finished
// here in memory: exact page boxes, the photo's own bytes in place of the
// toolkit's copy of it, what its standard asks for (pdfdescription.h,
// pdfcolour.h), and in the editable PDF the cover file attached as
// "cover.quillbay".

// The trimmed cover, 213 x 276 mm, and the bleed that a print shop asks for.
constexpr double PointsPerMillimetre = 72.0 / 25.4;
const QSizeF CoverTrimPoints(213.0 * PointsPerMillimetre, 276.0 * PointsPerMillimetre);
constexpr double CoverBleedPoints = 3.0 * PointsPerMillimetre;

inline const QString CoverAttachmentName = QStringLiteral("cover.quillbay");

// How the photo goes into the PDF. A JPEG goes in as its file's bytes,
// decoded by the viewer: its stored pixels, turned upright by the drawing
// transform. Any other photo goes in as its exact pixels, upright, lossless.
struct PdfPhoto
{
    QByteArray jpeg;
    int components = 0; // of the JPEG: 1 grey, 3 colour, 4 CMYK
    bool invertedCmyk = false;
    QImage pixels; // when it is no JPEG
    // The pixels of the image in the PDF, and what turns them upright into
    // the photo as shown (0, 0, width, height of the upright photo).
    QSize size;
    QTransform upright;
};

// p_Bytes as a file; p_Upright gives its pixels as decoded and turned by
// the photo loader, asked for only when the photo is no JPEG.
PdfPhoto pdfPhoto(const QByteArray &p_Bytes, const std::function<QImage()> &p_Upright);

// The image that the toolkit draws where the photo goes, through the
// photo's transform onto (0, 0, size) of its PdfPhoto; it is found by its
// size and replaced by the photo when the file is finished.
QImage photoStandIn();

struct CoverPdfParts
{
    QByteArray page; // the toolkit's one-page PDF, drawn from its top left
    QSizeF mediaPoints;
    QRectF trimPoints;
    bool bleed = false; // for print: PDF/X-4, which carries no cover file
    QString title;
    bool hasPhoto = false;
    PdfPhoto photo;
    QByteArray coverFile; // its photo as coverPhotoBytes says
};

// A JPEG photo goes onto the page as its file's bytes; the cover file inside
// then leaves its photo out (coverFileData), and names the page's image
// under CoverPhotoKey on its file stream: << /Image /Size /SHA256 >>, the
// photo's length and hash, so that what is read back is the photo to the byte.
PhotoBytes coverPhotoBytes(const CoverPdfParts &p_Parts);
inline const char CoverPhotoKey[] = "/QuillbayPhoto";

// Writes the finished PDF into p_Target, open for writing and seekable; the
// reason in words for the user why not, or an empty string.
QString finishCoverPdf(const CoverPdfParts &p_Parts, QIODevice &p_Target);

// The key of the document information under which the finished file keeps
// the SHA-256 of its bytes as written, and their length: "<length> <hex>".
// The hash covers the file with the value's digits all '0'; an update
// appended by another tool, or a file written anew, shows as a mismatch.
inline const char FileChecksumKey[] = "/QuillbayFileChecksum";
QByteArray fileChecksumPlaceholder();
