#pragma once

#include <QString>

class QGraphicsScene;
class QPaintDevice;

// The cover page drawn once onto a printer, a PDF or an image, as it is now:
// scaled to fit the device's paint area, proportions kept, anchored top-left.
void renderCover(QGraphicsScene *p_Scene, QPaintDevice *p_Device);

// Both writers replace p_FileName only once the output is complete, so a
// failure leaves an existing file untouched. They return an empty string on
// success, else the reason in words for the user.
QString exportCoverPdf(QGraphicsScene *p_Scene, const QString &p_FileName);
// The format follows the name's suffix, in any letter case.
QString exportCoverImage(QGraphicsScene *p_Scene, const QString &p_FileName);
