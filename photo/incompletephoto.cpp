#include "incompletephoto.h"

#include <QtEndian>

#include <cstring>

namespace {
// Qt's BMP reader stops quietly where the file ends and leaves the rows it
// did not get as whatever the memory held. Uncompressed rows have a size known
// from the header, so a file too short for them is caught before decoding.
bool bmpEndsEarly(const QByteArray &p_File)
{
    if (p_File.size() < 34)
        return false;
    const auto *bytes = reinterpret_cast<const uchar *>(p_File.constData());
    const qint64 pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const quint32 headerSize = qFromLittleEndian<quint32>(bytes + 14);
    const qint64 width = qFromLittleEndian<qint32>(bytes + 18);
    // Negative for rows stored top down.
    const qint64 height = qAbs(qint64(qFromLittleEndian<qint32>(bytes + 22)));
    const qint64 bitsPerPixel = qFromLittleEndian<quint16>(bytes + 28);
    const quint32 compression = qFromLittleEndian<quint32>(bytes + 30);
    constexpr quint32 Uncompressed = 0;
    constexpr quint32 BitFields = 3;
    // Only uncompressed rows under the usual header have a size known in advance.
    // The bounds, far beyond any BMP that the reader takes, keep the sum from overflowing.
    if (headerSize < 40 || (compression != Uncompressed && compression != BitFields) ||
        width <= 0 || width > (1 << 24) || height > (1 << 24) || bitsPerPixel > 64)
        return false;
    const qint64 rowBytes = (width * bitsPerPixel + 31) / 32 * 4;
    return pixelsAt + rowBytes * height > p_File.size();
}

// libjpeg decodes a cut file to its end and fills the rest with grey. A whole
// JPEG ends with an end-of-image marker, which follows the last scan's data:
// walking the segments by their lengths and each scan's data to the next
// marker finds it, or finds that the file ends first. Trailing bytes after it
// are left to the decoder, as is anything malformed enough to stop the walk.
bool jpegEndsEarly(const QByteArray &p_File)
{
    const auto *bytes = reinterpret_cast<const uchar *>(p_File.constData());
    const qsizetype size = p_File.size();
    constexpr uchar EndOfImage = 0xD9;
    constexpr uchar StartOfScan = 0xDA;
    qsizetype at = 2; // past the start-of-image marker
    while (at < size) {
        if (bytes[at] != 0xFF)
            return false;
        while (at < size && bytes[at] == 0xFF) // fill bytes before a marker
            ++at;
        if (at == size)
            return true;
        const uchar marker = bytes[at++];
        if (marker == EndOfImage)
            return false;
        // Restart markers and TEM stand alone; every other marker heads a segment.
        if ((marker >= 0xD0 && marker <= 0xD7) || marker == 0x01)
            continue;
        if (at + 2 > size)
            return true;
        const int length = qFromBigEndian<quint16>(bytes + at);
        if (length < 2)
            return false;
        at += length;
        if (at > size)
            return true;
        if (marker != StartOfScan)
            continue;
        // Scan data runs to the next 0xFF that is neither a stuffed zero nor a restart.
        for (;;) {
            const void *next = std::memchr(bytes + at, 0xFF, size_t(size - at));
            if (!next)
                return true;
            at = static_cast<const uchar *>(next) - bytes;
            if (at + 1 == size)
                return true;
            const uchar following = bytes[at + 1];
            if (following != 0x00 && !(following >= 0xD0 && following <= 0xD7) && following != 0xFF)
                break;
            at += following == 0xFF ? 1 : 2;
        }
    }
    return true;
}

// Past a run of GIF data sub-blocks from p_At; false when the file ends inside it.
bool skipSubBlocks(const uchar *p_Bytes, qsizetype p_Size, qsizetype *p_At)
{
    while (*p_At < p_Size) {
        const uchar length = p_Bytes[(*p_At)++];
        if (length == 0)
            return true;
        *p_At += length;
    }
    return false;
}

// Qt's GIF reader shows a cut frame with its missing rows black. Only the
// first frame is shown, so that frame's data must be whole: the walk goes
// through the extensions before it and its data sub-blocks to their terminator.
bool gifEndsEarly(const QByteArray &p_File)
{
    const auto *bytes = reinterpret_cast<const uchar *>(p_File.constData());
    const qsizetype size = p_File.size();
    constexpr qsizetype ScreenEnd = 13; // signature and logical screen descriptor
    if (size < ScreenEnd)
        return false;
    const auto colourTableBytes = [](uchar p_Flags) {
        return (p_Flags & 0x80) ? qsizetype(3) << ((p_Flags & 0x07) + 1) : 0;
    };
    qsizetype at = ScreenEnd + colourTableBytes(bytes[10]);
    while (at < size) {
        const uchar block = bytes[at++];
        if (block == 0x21) { // an extension: its label, then sub-blocks
            ++at;
            if (!skipSubBlocks(bytes, size, &at))
                return true;
        } else if (block == 0x2C) { // the first frame: descriptor, colours, code size, data
            at += 9;
            if (at > size)
                return true;
            at += colourTableBytes(bytes[at - 1]) + 1;
            return !skipSubBlocks(bytes, size, &at);
        } else {
            return false; // a trailer or something unknown: the reader decides
        }
    }
    return true;
}
} // namespace

bool photoEndsEarly(const QByteArray &p_Format, const QByteArray &p_File)
{
    if (p_Format == "jpeg")
        return jpegEndsEarly(p_File);
    if (p_Format == "gif")
        return gifEndsEarly(p_File);
    if (p_Format == "bmp")
        return bmpEndsEarly(p_File);
    return false;
}
