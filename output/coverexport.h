#pragma once

#include "coverstate.h"

#include <QByteArray>
#include <QString>

#include <atomic>

class QGraphicsScene;
class QImage;
class QPaintDevice;
class QPosterScene;
struct CoverPdfParts;

// The cover page drawn once onto a printer, a PDF or an image, as it is now:
// scaled to fit the device's paint area, proportions kept, anchored top-left.
void renderCover(QGraphicsScene *p_Scene, QPaintDevice *p_Device);

// Every writer replaces p_FileName only once the output is complete, so a
// failure leaves an existing file untouched. They return an empty string on
// success, else the reason in words for the user. Each export is also cut in
// two: the drawing, which reads the scene and so runs on the interface
// thread, and the writing, which may run on any thread; a write whose
// p_Cancelled is set by the time it would replace the file throws its work
// away instead and returns an empty string.
//
// The PDF holds the cover edge to edge on its own page size, with its trim
// box; for print, with 3 mm of bleed around it. The photo goes in as its
// own file's bytes or pixels, and the cover file p_State goes in attached.
enum class PdfPage
{
    Trimmed,
    Bleed
};
QString exportCoverPdf(QPosterScene *p_Scene, const CoverState &p_State, const QString &p_FileName,
                       PdfPage p_Page);
// The trimmed page of the cover as the scene holds it.
QString exportCoverPdf(QPosterScene *p_Scene, const QString &p_FileName);
QString drawCoverPdf(QPosterScene *p_Scene, const CoverState &p_State, PdfPage p_Page,
                     CoverPdfParts &p_Parts);
QString writeCoverPdf(const CoverPdfParts &p_Parts, const QString &p_FileName,
                      const std::atomic_bool *p_Cancelled = nullptr);

// The format follows the name's suffix, in any letter case.
QString exportCoverImage(QGraphicsScene *p_Scene, const QString &p_FileName);
// The format that p_FileName asks for, or why there is none it can be.
QString coverImageFormat(const QString &p_FileName, QByteArray &p_Format);
// The page at one pixel per scene unit, its resolution recorded, not yet drawn.
QImage coverPageImage(QGraphicsScene *p_Scene);
// Draws the rows from p_Top up to p_Bottom of the page on white, in bands of
// CoverBandRows fixed on the page: drawn in turns that end on a band's
// edge, the page comes out exactly as drawn in one call.
constexpr int CoverBandRows = 64;
void renderCoverRows(QGraphicsScene *p_Scene, QImage &p_Image, int p_Top, int p_Bottom);
QString writeCoverImage(const QImage &p_Image, const QByteArray &p_Format,
                        const QString &p_FileName, const std::atomic_bool *p_Cancelled = nullptr);
