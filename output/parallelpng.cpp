#include "parallelpng.h"

#include <QImage>
#include <QtEndian>

#include <zlib.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

namespace {
constexpr qsizetype BytesPerPixel = 3;
// Deflate looks back at most this far, so a piece primed with this much of
// what precedes it compresses as if it had never been cut off.
constexpr qsizetype DictionaryBytes = 32768;
// Readers hold one chunk at a time; keep each one modest.
constexpr qsizetype MaxChunkBytes = qsizetype(1) << 20;
// zlib counts in 32 bits per call.
constexpr qsizetype MaxZlibStep = qsizetype(1) << 30;

struct Piece
{
    int firstRow = 0;
    int endRow = 0;
    QByteArray deflated;
    uLong adler = 0;
};

void rgbRow(const QImage &p_Image, int p_Y, uchar *p_Out)
{
    const auto *pixel = reinterpret_cast<const QRgb *>(p_Image.constScanLine(p_Y));
    const QRgb *end = pixel + p_Image.width();
    for (; pixel != end; ++pixel, p_Out += BytesPerPixel) {
        p_Out[0] = uchar(qRed(*pixel));
        p_Out[1] = uchar(qGreen(*pixel));
        p_Out[2] = uchar(qBlue(*pixel));
    }
}

// libpng's measure of how well a filtered row will compress: its bytes read
// as signed numbers, summed by size.
quint64 cost(const uchar *p_Row, qsizetype p_Length)
{
    quint64 sum = 0;
    for (qsizetype i = 0; i < p_Length; ++i)
        sum += quint64(std::abs(int(qint8(p_Row[i]))));
    return sum;
}

// The row in each of the five PNG filters against p_Previous; the one that
// costs least goes to p_Out after its filter type, as libpng chooses. Each
// filter has a loop of its own, without branches, for the vectoriser.
void filterRow(const uchar *p_Row, const uchar *p_Previous, qsizetype p_Length, uchar *p_Scratch,
               uchar *p_Out)
{
    uchar *sub = p_Scratch;
    uchar *up = sub + p_Length;
    uchar *average = up + p_Length;
    uchar *paeth = average + p_Length;
    // The first pixel has nothing to its left: a and c read as zero.
    for (qsizetype i = 0; i < BytesPerPixel; ++i) {
        sub[i] = p_Row[i];
        up[i] = uchar(p_Row[i] - p_Previous[i]);
        average[i] = uchar(p_Row[i] - (p_Previous[i] >> 1));
        paeth[i] = up[i];
    }
    for (qsizetype i = BytesPerPixel; i < p_Length; ++i)
        sub[i] = uchar(p_Row[i] - p_Row[i - BytesPerPixel]);
    for (qsizetype i = BytesPerPixel; i < p_Length; ++i)
        up[i] = uchar(p_Row[i] - p_Previous[i]);
    for (qsizetype i = BytesPerPixel; i < p_Length; ++i)
        average[i] = uchar(p_Row[i] - ((p_Row[i - BytesPerPixel] + p_Previous[i]) >> 1));
    for (qsizetype i = BytesPerPixel; i < p_Length; ++i) {
        const int left = p_Row[i - BytesPerPixel];
        const int above = p_Previous[i];
        const int aboveLeft = p_Previous[i - BytesPerPixel];
        const int toLeft = std::abs(above - aboveLeft);
        const int toAbove = std::abs(left - aboveLeft);
        const int toAboveLeft = std::abs(left + above - 2 * aboveLeft);
        const int predicted = toLeft <= toAbove && toLeft <= toAboveLeft ? left
                              : toAbove <= toAboveLeft                   ? above
                                                                         : aboveLeft;
        paeth[i] = uchar(p_Row[i] - predicted);
    }
    const uchar *candidates[] = {p_Row, sub, up, average, paeth};
    int best = 0;
    quint64 bestCost = cost(p_Row, p_Length);
    for (int type = 1; type < 5; ++type) {
        const quint64 typeCost = cost(candidates[type], p_Length);
        if (typeCost < bestCost) {
            best = type;
            bestCost = typeCost;
        }
    }
    p_Out[0] = uchar(best);
    std::memcpy(p_Out + 1, candidates[best], size_t(p_Length));
}

void filterPiece(const QImage &p_Image, const Piece &p_Piece, uchar *p_Filtered)
{
    const qsizetype length = qsizetype(p_Image.width()) * BytesPerPixel;
    std::vector<uchar> previous(size_t(length), 0);
    std::vector<uchar> row(static_cast<size_t>(length));
    std::vector<uchar> scratch(size_t(length) * 4);
    if (p_Piece.firstRow > 0)
        rgbRow(p_Image, p_Piece.firstRow - 1, previous.data());
    for (int y = p_Piece.firstRow; y < p_Piece.endRow; ++y) {
        rgbRow(p_Image, y, row.data());
        filterRow(row.data(), previous.data(), length, scratch.data(),
                  p_Filtered + qsizetype(y) * (length + 1));
        row.swap(previous);
    }
}

// Raw deflate of p_Length bytes after p_Offset bytes of p_Data, appended to
// p_Out: ended on a byte boundary so that the next piece follows on, or as
// the stream's final block.
void deflatePiece(const uchar *p_Data, qsizetype p_Offset, qsizetype p_Length, bool p_Last,
                  QByteArray &p_Out)
{
    z_stream stream{};
    // Run lengths only: on a filtered camera photo they compress smaller than
    // zlib's default and take a fraction of its time; the white page filters
    // to runs of zeros.
    deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, -MAX_WBITS, 9, Z_RLE);
    const qsizetype dictionary = std::min(p_Offset, DictionaryBytes);
    if (dictionary > 0)
        deflateSetDictionary(&stream, p_Data + p_Offset - dictionary, uInt(dictionary));

    qsizetype produced = p_Out.size();
    p_Out.resize(produced + qsizetype(deflateBound(&stream, uLong(p_Length))) + 64);
    const uchar *in = p_Data + p_Offset;
    qsizetype left = p_Length;
    int flush = Z_NO_FLUSH;
    do {
        const qsizetype step = std::min(left, MaxZlibStep);
        left -= step;
        if (left == 0)
            flush = p_Last ? Z_FINISH : Z_SYNC_FLUSH;
        stream.next_in = const_cast<Bytef *>(in);
        stream.avail_in = uInt(step);
        in += step;
        do {
            if (p_Out.size() - produced < 64)
                p_Out.resize(p_Out.size() * 2);
            const qsizetype room = std::min(p_Out.size() - produced, MaxZlibStep);
            stream.next_out = reinterpret_cast<Bytef *>(p_Out.data() + produced);
            stream.avail_out = uInt(room);
            deflate(&stream, flush);
            produced += room - qsizetype(stream.avail_out);
        } while (stream.avail_out == 0);
    } while (left > 0);
    deflateEnd(&stream);
    p_Out.resize(produced);
}

// Runs p_Work(0) .. p_Work(p_Count - 1) at once, the first on this thread.
template <typename Work> void onThreads(int p_Count, const Work &p_Work)
{
    std::vector<std::thread> threads;
    threads.reserve(size_t(p_Count));
    for (int index = 1; index < p_Count; ++index)
        threads.emplace_back(p_Work, index);
    p_Work(0);
    for (std::thread &thread : threads)
        thread.join();
}

void appendBigEndian(QByteArray &p_Out, quint32 p_Value)
{
    const quint32 value = qToBigEndian(p_Value);
    p_Out.append(reinterpret_cast<const char *>(&value), sizeof value);
}

void appendChunk(QByteArray &p_Png, const char *p_Type, const char *p_Data, qsizetype p_Length)
{
    appendBigEndian(p_Png, quint32(p_Length));
    const qsizetype start = p_Png.size();
    p_Png.append(p_Type, 4);
    p_Png.append(p_Data, p_Length);
    appendBigEndian(p_Png,
                    quint32(crc32_z(0, reinterpret_cast<const Bytef *>(p_Png.constData()) + start,
                                    size_t(p_Png.size() - start))));
}

// The two bytes that open a zlib stream: deflate with a 32 KB window, made
// with zlib's fastest kind of search.
const char ZlibHeader[] = "\x78\x01";
} // namespace

QByteArray encodeParallelPng(const QImage &p_Source, int p_Pieces)
{
    if (p_Source.isNull())
        return QByteArray();
    const QImage image =
        p_Source.format() == QImage::Format_RGB32 || p_Source.format() == QImage::Format_ARGB32
            ? p_Source
            : p_Source.convertToFormat(QImage::Format_RGB32);
    const int height = image.height();
    const qsizetype rowBytes = qsizetype(image.width()) * BytesPerPixel + 1;

    const int count = std::clamp(p_Pieces, 1, height);
    std::vector<Piece> pieces(static_cast<size_t>(count));
    for (int index = 0; index < count; ++index) {
        pieces[size_t(index)].firstRow = int(qint64(height) * index / count);
        pieces[size_t(index)].endRow = int(qint64(height) * (index + 1) / count);
    }
    pieces.front().deflated = QByteArray(ZlibHeader, 2);

    // Every piece needs the filtered bytes before it as its dictionary, so
    // all rows are filtered before any piece is compressed.
    std::vector<uchar> filtered(size_t(rowBytes * height));
    onThreads(count,
              [&](int p_Index) { filterPiece(image, pieces[size_t(p_Index)], filtered.data()); });
    onThreads(count, [&](int p_Index) {
        Piece &piece = pieces[size_t(p_Index)];
        const qsizetype offset = rowBytes * piece.firstRow;
        const qsizetype length = rowBytes * (piece.endRow - piece.firstRow);
        deflatePiece(filtered.data(), offset, length, p_Index == count - 1, piece.deflated);
        piece.adler = adler32_z(adler32(0, nullptr, 0), filtered.data() + offset, size_t(length));
    });

    uLong adler = pieces.front().adler;
    for (size_t index = 1; index < pieces.size(); ++index) {
        const Piece &piece = pieces[index];
        adler = adler32_combine(adler, piece.adler,
                                z_off_t(rowBytes * (piece.endRow - piece.firstRow)));
    }
    appendBigEndian(pieces.back().deflated, quint32(adler));

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    qsizetype total = 0;
    for (const Piece &piece : pieces)
        total += piece.deflated.size();
    png.reserve(64 + total + (total / MaxChunkBytes + qsizetype(pieces.size())) * 12);

    QByteArray header;
    appendBigEndian(header, quint32(image.width()));
    appendBigEndian(header, quint32(height));
    // 8 bits a sample, RGB, deflate, adaptive filters, not interlaced.
    header.append("\x08\x02\x00\x00\x00", 5);
    appendChunk(png, "IHDR", header.constData(), header.size());
    if (image.dotsPerMeterX() > 0 && image.dotsPerMeterY() > 0) {
        QByteArray physical;
        appendBigEndian(physical, quint32(image.dotsPerMeterX()));
        appendBigEndian(physical, quint32(image.dotsPerMeterY()));
        physical.append('\x01'); // per metre
        appendChunk(png, "pHYs", physical.constData(), physical.size());
    }
    for (const Piece &piece : pieces) {
        for (qsizetype at = 0; at < piece.deflated.size(); at += MaxChunkBytes) {
            appendChunk(png, "IDAT", piece.deflated.constData() + at,
                        std::min(MaxChunkBytes, piece.deflated.size() - at));
        }
    }
    appendChunk(png, "IEND", nullptr, 0);
    return png;
}
