#pragma once

#include <QByteArray>
#include <QColor>
#include <QFont>
#include <QPointF>
#include <QString>

// One cover text as the user made it: its words, colour and font. An invalid
// colour means none was chosen yet and the text is drawn in the default black.
struct CoverTextState
{
    QString text;
    QColor color;
    QFont font;
};

// The photo as its original file bytes, never a decoded copy, with its
// placement on the page. No bytes means no photo. Its framing turns it by
// quarter turns clockwise, then mirrors it left to right, and zooms it from
// the fit (1) up to MaxPhotoZoom times the fit; the scale is what it is
// drawn at, the fit times the zoom.
struct CoverPhotoState
{
    QByteArray bytes;
    QPointF pos;
    double scale = 1.0;
    double rotation = 0.0;
    double zoom = 1.0;
    int quarterTurns = 0;
    bool mirrored = false;
};

constexpr double MaxPhotoZoom = 8.0;

// Everything needed to draw a cover again exactly as it was. The body text is
// plain text, as typed.
struct CoverState
{
    CoverTextState title;
    CoverTextState subTitle;
    CoverTextState header;
    CoverTextState text;
    QPointF titleBlockPos;
    QPointF headerBlockPos;
    CoverPhotoState photo;
};
