#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

// Pixels beyond which a photo is refused before it is decoded: 450 megapixels
// (about 1.8 GB decoded) passes every camera, pixel-shift composites included.
constexpr qint64 MaxPhotoPixels = 450'000'000;

// Beyond FreePhotoPixels, a photo must come from a file of at least
// 1/MaxPhotoExpansion of its decoded size at four bytes a pixel. Camera
// JPEGs expand about ten to forty times, so every camera photo passes; a
// small file that declares hundreds of megapixels of flat colour, which
// would take gigabytes and seconds from anyone who sends it, does not.
constexpr qint64 FreePhotoPixels = 100'000'000;
constexpr qint64 MaxPhotoExpansion = 128;

// Largest photo file read into memory. The bytes are kept beside the decoded
// image (for undo and cover files), so they must fit comfortably in memory.
constexpr qint64 MaxPhotoFileBytes = qint64(1) << 30;

// A photo decoded upright (its stored orientation applied) with the encoded
// bytes it came from, or the reason, in words for the user, why it could not be.
struct LoadedPhoto
{
    QImage image;
    QByteArray bytes;
    QString error;
};

// Reads the file once and decodes it from memory. A photo of more than
// p_MaxPixels is refused before it is decoded.
LoadedPhoto loadPhoto(const QString &p_FileName, qint64 p_MaxPixels = MaxPhotoPixels);
// The same checks and decoding for a photo's encoded bytes held in memory.
LoadedPhoto decodePhoto(const QByteArray &p_Bytes, qint64 p_MaxPixels = MaxPhotoPixels);
