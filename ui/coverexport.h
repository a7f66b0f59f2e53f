#pragma once

#include "coverstate.h"

#include <QString>

class QGraphicsScene;
class QPaintDevice;
class QPosterScene;

// The cover page drawn once onto a printer, a PDF or an image, as it is now:
// scaled to fit the device's paint area, proportions kept, anchored top-left.
void renderCover(QGraphicsScene *p_Scene, QPaintDevice *p_Device);

// Both writers replace p_FileName only once the output is complete, so a
// failure leaves an existing file untouched. They return an empty string on
// success, else the reason in words for the user.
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
// The format follows the name's suffix, in any letter case.
QString exportCoverImage(QGraphicsScene *p_Scene, const QString &p_FileName);
