#pragma once

#include "coverstate.h"

#include <QByteArray>
#include <QString>

// The cover's description inside a cover file: everything but the photo's
// bytes, as JSON. Format 1.x: a reader of 1.x reads every 1.y, ignoring keys
// it does not know, and refuses 2.0 and later.
constexpr int CoverFormatMajor = 1;
constexpr int CoverFormatMinor = 0;

// Bounds on the values of a cover, so that a cover from anyone lays out and
// paints in reasonable time. The page is 3262.5 units, about 2450 points,
// tall: no sane position, scale or glyph comes near these.
constexpr int MaxCoverTextLength = 100'000;
constexpr double MaxCoverPointSize = 5000.0;
constexpr int MaxCoverPixelSize = 6700;
constexpr double MaxCoverCoordinate = 1e6;
constexpr double MinPhotoScale = 1e-6;
constexpr double MaxPhotoScale = 1e6;
constexpr double MaxSpacing = 1000.0;
constexpr int MaxFontNameLength = 256;

// Why the state cannot be kept in a cover file, in words for the user, or
// empty when every value lies within the bounds above.
QString checkCoverState(const CoverState &p_State);

// The description of p_State, naming p_PhotoEntry (empty for no photo) as
// the container's entry that holds the photo's bytes.
QByteArray coverDescription(const CoverState &p_State, const QString &p_PhotoEntry);

// A description read back: the state without the photo's bytes and the name
// of the entry holding them (empty for none), or the reason it was refused.
struct CoverDescription
{
    CoverState state;
    QString photoEntry;
    QString error;
};

CoverDescription parseCoverDescription(const QByteArray &p_Json);
