#pragma once

#include <QRectF>
#include <QSizeF>
#include <QTransform>
#include <Qt>

// The geometry of framing a photo, apart from any scene.

// Turns the upright photo, (0, 0) to p_Size, by quarter turns clockwise and
// then mirrors it left to right, keeping the framed photo's top-left corner
// at the origin.
QTransform framingTransform(QSizeF p_Size, int p_QuarterTurns, bool p_Mirrored);

// The scale at which a photo framed to p_Framed spans the page once: a
// landscape photo its height, a portrait or square one its width.
double fitScale(const QRectF &p_Page, QSizeF p_Framed);
bool spansPageHeight(QSizeF p_Framed);

// The quarter turns after turning the photo as it is shown by a quarter
// turn; a mirrored photo's turns run the other way.
int turnedQuarters(int p_QuarterTurns, bool p_Mirrored, bool p_Clockwise);

// The trim edges the photo reaches without covering the bleed beyond them.
Qt::Edges edgesShortOfBleed(const QRectF &p_Photo, const QRectF &p_Page, double p_Bleed);

// How much larger the photo must grow about p_About for every one of
// p_Edges to reach p_Bleed beyond the page; at least 1.
double bleedGrowth(const QRectF &p_Photo, const QRectF &p_Page, double p_Bleed, Qt::Edges p_Edges,
                   QPointF p_About);
