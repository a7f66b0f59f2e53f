#pragma once

#include <QImage>
#include <QString>

// Pixels beyond which a photo is refused before it is decoded: 450 megapixels
// (about 1.8 GB decoded) passes every camera, pixel-shift composites included.
constexpr qint64 MaxPhotoPixels = 450'000'000;

// A photo file decoded upright (its stored orientation applied), or the reason,
// in words for the user, why it could not be.
struct LoadedPhoto
{
    QImage image;
    QString error;
};

LoadedPhoto loadPhoto(const QString &p_FileName);
