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
// placement on the page. No bytes means no photo.
struct CoverPhotoState
{
    QByteArray bytes;
    QPointF pos;
    double scale = 1.0;
    double rotation = 0.0;
};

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
