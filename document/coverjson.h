#pragma once

#include "coverstate.h"

#include <QByteArray>
#include <QString>

// The cover's description inside a cover file: everything but the photo's
// bytes, as JSON. A reader of format n.x reads every n.y and older, ignoring
// keys it does not know, and refuses (n+1).0 and later. 1.1 adds the photo's
// zoom, which a reader of 1.0 shows right from the photo's scale; 2.0 adds
// its turns and mirror, which it could not show. So a turned or mirrored
// photo is written as 2.0, any other cover as 1.1.
constexpr int CoverFormatMajor = 2;
constexpr int CoverFormatMinor = 0;
constexpr int UnframedCoverFormatMajor = 1;
constexpr int UnframedCoverFormatMinor = 1;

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
