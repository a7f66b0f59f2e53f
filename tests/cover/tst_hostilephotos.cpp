#include "coveritems.h"
#include "fixturefiles.h"
#include "graphicsphotoitem.h"
#include "nonregularfiles.h"
#include "photoloader.h"
#include "qposterscene.h"
#include "unavailable.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace {
// How a row's file comes to be, beyond its bytes.
enum class Setup
{
    Bytes,         // the bytes, written under the name
    NamedPipe,     // a FIFO that no one writes to
    LinkToDevZero, // a link to a device that never ends
    Socket,        // a Unix socket
    Folder,        // a folder named as a photo
    Unreadable,    // the bytes, with no permission to read them
    DanglingLink,  // a link to a photo that was deleted after it was chosen
};
} // namespace
Q_DECLARE_METATYPE(Setup)

namespace {
QByteArray le16(quint16 p_Value)
{
    QByteArray bytes(2, '\0');
    qToLittleEndian(p_Value, bytes.data());
    return bytes;
}

QByteArray le32(quint32 p_Value)
{
    QByteArray bytes(4, '\0');
    qToLittleEndian(p_Value, bytes.data());
    return bytes;
}

QByteArray encoded(const QImage &p_Image, const char *p_Format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    p_Image.save(&buffer, p_Format);
    return data;
}

QImage filled(QSize p_Size)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(Qt::gray);
    return image;
}

// Red over blue: an image shown the wrong way up reads plainly in a failure.
QImage redOverBlue(QSize p_Size)
{
    QImage image(p_Size, QImage::Format_RGB32);
    image.fill(Qt::blue);
    QPainter(&image).fillRect(0, 0, p_Size.width(), p_Size.height() / 2, Qt::red);
    return image;
}

// A real 4 x 4 PNG whose header claims another size, checksum redone.
QByteArray pngDeclaring(quint32 p_Width, quint32 p_Height)
{
    QByteArray png = encoded(filled({4, 4}), "PNG");
    qToBigEndian(p_Width, png.data() + 16);
    qToBigEndian(p_Height, png.data() + 20);
    qToBigEndian(crc32(png.mid(12, 17)), png.data() + 29);
    return png;
}

// A real 8 x 8 JPEG whose frame header claims another size.
QByteArray jpegDeclaring(quint16 p_Width, quint16 p_Height)
{
    QByteArray jpeg = encoded(filled({8, 8}), "JPEG");
    const int frame = jpeg.indexOf("\xFF\xC0");
    if (frame < 0)
        return {};
    qToBigEndian(p_Height, jpeg.data() + frame + 5);
    qToBigEndian(p_Width, jpeg.data() + frame + 7);
    return jpeg;
}

// A GIF of a logical screen and p_Frames frames, each at the top-left with
// the LZW data of a single black pixel.
QByteArray gif(QSize p_Screen, QSize p_Frame, int p_Frames = 1)
{
    QByteArray gif("GIF89a");
    gif += le16(p_Screen.width()) + le16(p_Screen.height());
    gif += QByteArray("\x80\x00\x00"
                      "\x00\x00\x00"
                      "\xFF\xFF\xFF",
                      9); // black and white
    for (int i = 0; i < p_Frames; ++i) {
        gif += '\x2C' + le16(0) + le16(0) + le16(p_Frame.width()) + le16(p_Frame.height());
        gif += QByteArray("\x00"
                          "\x02\x02\x44\x01\x00",
                          6);
    }
    return gif + '\x3B';
}

// An uncompressed 24-bit BMP header and p_DataBytes of grey; a negative
// height stores the rows top down.
QByteArray bmp(qint32 p_Width, qint32 p_Height, int p_DataBytes)
{
    QByteArray bmp("BM");
    bmp += le32(54 + p_DataBytes) + le32(0) + le32(54);
    bmp += le32(40) + le32(p_Width) + le32(p_Height) + le16(1) + le16(24) + le32(0) + le32(0);
    bmp += le32(2835) + le32(2835) + le32(0) + le32(0);
    return bmp + QByteArray(p_DataBytes, '\x80');
}

// The BMP that Qt writes, turned into one that stores its rows top down.
QByteArray topDownBmp(const QImage &p_Image)
{
    const QByteArray written = encoded(p_Image, "BMP");
    const auto *bytes = reinterpret_cast<const uchar *>(written.constData());
    const int pixelsAt = qFromLittleEndian<quint32>(bytes + 10);
    const int height = qFromLittleEndian<qint32>(bytes + 22);
    const int rowBytes = (written.size() - pixelsAt) / height;
    QByteArray flipped = written.left(pixelsAt);
    flipped.replace(22, 4, le32(quint32(-height)));
    for (int row = height - 1; row >= 0; --row)
        flipped += written.mid(pixelsAt + row * rowBytes, rowBytes);
    return flipped;
}

struct TiffStrip
{
    qint64 offset = -1; // -1: right after the header
    quint32 bytes;
    quint32 rowsPerStrip;
};

// An uncompressed little-endian TIFF of one strip, 8-bit grey or RGB, with
// p_DataBytes of grey after its header.
QByteArray tiff(QSize p_Size, bool p_Rgb, TiffStrip p_Strip, int p_DataBytes)
{
    constexpr quint16 Short = 3;
    constexpr quint16 Long = 4;
    constexpr int Entries = 9;
    const quint32 bitsAt = 8 + 2 + Entries * 12 + 4;
    const quint32 dataAt = bitsAt + (p_Rgb ? 6 : 0);
    const quint32 samples = p_Rgb ? 3 : 1;
    const auto entry = [](quint16 p_Tag, quint16 p_Type, quint32 p_Count, quint32 p_Value) {
        QByteArray bytes = le16(p_Tag) + le16(p_Type) + le32(p_Count);
        return bytes + (p_Type == Short && p_Count == 1 ? le16(p_Value) + le16(0) : le32(p_Value));
    };
    QByteArray tiff = QByteArray("II*\0", 4) + le32(8) + le16(Entries);
    tiff += entry(256, Long, 1, p_Size.width());
    tiff += entry(257, Long, 1, p_Size.height());
    tiff += entry(258, Short, samples, p_Rgb ? bitsAt : 8);
    tiff += entry(259, Short, 1, 1);             // no compression
    tiff += entry(262, Short, 1, p_Rgb ? 2 : 1); // RGB, or black is zero
    tiff += entry(273, Long, 1, p_Strip.offset < 0 ? dataAt : quint32(p_Strip.offset));
    tiff += entry(277, Short, 1, samples);
    tiff += entry(278, Long, 1, p_Strip.rowsPerStrip);
    tiff += entry(279, Long, 1, p_Strip.bytes);
    tiff += le32(0);
    if (p_Rgb)
        tiff += le16(8) + le16(8) + le16(8);
    return tiff + QByteArray(p_DataBytes, '\x80');
}

QByteArray tiff(QSize p_Size, bool p_Rgb, TiffStrip p_Strip)
{
    const int bytes = p_Size.width() * p_Size.height() * (p_Rgb ? 3 : 1);
    return tiff(p_Size, p_Rgb, p_Strip, bytes);
}

// A 1 x 1 WebP frame in an extended file whose canvas is p_Canvas.
QByteArray webpCanvas(QSize p_Canvas)
{
    const QByteArray frame = encoded(filled({1, 1}), "WEBP").mid(12);
    QByteArray canvas(6, '\0');
    for (int i = 0; i < 3; ++i) {
        canvas[i] = char(((p_Canvas.width() - 1) >> (8 * i)) & 0xFF);
        canvas[3 + i] = char(((p_Canvas.height() - 1) >> (8 * i)) & 0xFF);
    }
    const QByteArray body = "WEBP" + QByteArray("VP8X") + le32(10) + le32(0) + canvas + frame;
    return "RIFF" + le32(body.size()) + body;
}

// A true-colour TGA header of that size and a few bytes of pixels.
QByteArray tgaDeclaring(quint16 p_Width, quint16 p_Height)
{
    QByteArray tga(18, '\0');
    tga[2] = 2;
    qToLittleEndian(p_Width, tga.data() + 12);
    qToLittleEndian(p_Height, tga.data() + 14);
    tga[16] = 24;
    tga[17] = 0x20;
    return tga + QByteArray(30, '\x40');
}

// An icon of one 256 x 256 entry whose image is the PNG given.
QByteArray icoHolding(const QByteArray &p_Png)
{
    QByteArray ico = le16(0) + le16(1) + le16(1);
    ico += QByteArray(4, '\0') + le16(1) + le16(32) + le32(p_Png.size()) + le32(22);
    return ico + p_Png;
}

QByteArray halfOf(const QByteArray &p_Data)
{
    return p_Data.left(p_Data.size() / 2);
}

QByteArray cutAt60Percent(const QByteArray &p_Data)
{
    return p_Data.left(p_Data.size() * 6 / 10);
}

// Pixels that vary at random, so that the compressed data, not the headers,
// makes up most of a file.
QImage noise(QSize p_Size)
{
    QImage image(p_Size, QImage::Format_RGB32);
    quint32 seed = 7;
    for (int y = 0; y < p_Size.height(); ++y) {
        for (int x = 0; x < p_Size.width(); ++x) {
            seed = seed * 1664525u + 1013904223u;
            image.setPixel(x, y, seed >> 8);
        }
    }
    return image;
}

QByteArray jpeg(const QImage &p_Image, bool p_Progressive)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "JPEG");
    writer.setProgressiveScanWrite(p_Progressive);
    writer.write(p_Image);
    return data;
}

// A real GIF of p_Size in 128 grey levels of noise, which the toolkit cannot
// write: 8-bit LZW codes, each a pixel, with a clear code often enough that
// the code size never grows.
QByteArray noiseGif(QSize p_Size)
{
    QByteArray gif("GIF89a");
    gif += le16(p_Size.width()) + le16(p_Size.height());
    gif += QByteArray("\xF6\x00\x00", 3); // a global table of 128 colours
    for (int level = 0; level < 128; ++level)
        gif += QByteArray(3, char(level * 2));
    gif += '\x2C' + le16(0) + le16(0) + le16(p_Size.width()) + le16(p_Size.height()) + '\x00';
    constexpr char MinimumCodeSize = 7;
    constexpr char Clear = char(128);
    constexpr char End = char(129);
    QByteArray codes;
    quint32 seed = 11;
    for (int pixel = 0; pixel < p_Size.width() * p_Size.height(); ++pixel) {
        if (pixel % 100 == 0)
            codes += Clear;
        seed = seed * 1664525u + 1013904223u;
        codes += char((seed >> 16) & 0x7F);
    }
    codes += End;
    gif += MinimumCodeSize;
    for (int at = 0; at < codes.size(); at += 255) {
        const QByteArray block = codes.mid(at, 255);
        gif += char(block.size()) + block;
    }
    return gif + '\x00' + '\x3B';
}

#ifdef Q_OS_UNIX
// Root reads through any permission. For as long as it lives this acts as
// nobody, whom a file's permissions do bind; the saved user id brings root back.
class ReadAsNobody
{
public:
    ReadAsNobody() : m_WasRoot(geteuid() == 0)
    {
        if (m_WasRoot)
            m_Switched = seteuid(65534) == 0;
    }
    ~ReadAsNobody()
    {
        if (m_Switched && seteuid(0) != 0)
            qFatal("cannot return to root");
    }
    ReadAsNobody(const ReadAsNobody &) = delete;
    ReadAsNobody &operator=(const ReadAsNobody &) = delete;

    bool bound() const { return !m_WasRoot || m_Switched; }

private:
    bool m_WasRoot;
    bool m_Switched = false;
};
#endif
} // namespace

class TestHostilePhotos : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void fixturesAreSoundApartFromTheirFault();
    void pixelLimitIsTheCallers();
    void hostileFileKeepsCurrentPhoto_data();
    void hostileFileKeepsCurrentPhoto();
    void unusualButValidPhotoOpens_data();
    void unusualButValidPhotoOpens();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }
    // The file of a row, made as its setup says; empty when that cannot be done here.
    QString prepare(const QString &p_Name, const QByteArray &p_Data, Setup p_Setup);

    QTemporaryDir m_Dir;
};

void TestHostilePhotos::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    // Open to everyone, so that only a file's own permissions keep a reader out.
    QVERIFY(QFile::setPermissions(m_Dir.path(), QFile::permissions(m_Dir.path()) |
                                                    QFile::ReadGroup | QFile::ExeGroup |
                                                    QFile::ReadOther | QFile::ExeOther));
    QImage good(800, 600, QImage::Format_RGB32);
    good.fill(Qt::darkCyan);
    QVERIFY(good.save(path("good.jpg"), "JPEG", 50));
}

// The hostile rows below would prove nothing if the fixtures were refused
// for a fault of their own making: made sane, each one opens.
void TestHostilePhotos::fixturesAreSoundApartFromTheirFault()
{
    const struct
    {
        const char *name;
        QByteArray data;
        QSize size;
    } sane[] = {
        {"sane.gif", gif({1, 1}, {1, 1}), {1, 1}},
        {"sane.bmp", bmp(2, 2, 16), {2, 2}},
        {"sane-top-down.bmp", bmp(2, -2, 16), {2, 2}},
        {"sane-grey.tif", tiff({4, 4}, false, {-1, 16, 4}), {4, 4}},
        {"sane-rgb.tif", tiff({4, 4}, true, {-1, 48, 4}), {4, 4}},
        {"sane.webp", webpCanvas({1, 1}), {1, 1}},
        {"sane-noise.gif", noiseGif({64, 64}), {64, 64}},
        {"sane-noise.jpg", jpeg(noise({128, 128}), false), {128, 128}},
        {"sane-progressive.jpg", jpeg(noise({128, 128}), true), {128, 128}},
    };
    for (const auto &fixture : sane) {
        QVERIFY(writeFile(path(fixture.name), fixture.data));
        QCOMPARE(QImage(path(fixture.name)).size(), fixture.size);
        const LoadedPhoto photo = loadPhoto(path(fixture.name));
        QVERIFY2(photo.error.isEmpty(), qPrintable(fixture.name + (": " + photo.error)));
    }
}

// The fuzzer runs the loader with a small limit to stay inside its memory.
void TestHostilePhotos::pixelLimitIsTheCallers()
{
    const QString good = path("good.jpg"); // 800 x 600
    QVERIFY(loadPhoto(good, 800 * 600).error.isEmpty());
    const LoadedPhoto refused = loadPhoto(good, 800 * 600 - 1);
    QVERIFY(refused.image.isNull());
    QVERIFY2(refused.error.contains("megapixels"), qPrintable(refused.error));
}

QString TestHostilePhotos::prepare(const QString &p_Name, const QByteArray &p_Data, Setup p_Setup)
{
    const QString fileName = path(p_Name);
    switch (p_Setup) {
    case Setup::Bytes:
        return writeFile(fileName, p_Data) ? fileName : QString();
    case Setup::Unreadable:
        if (!writeFile(fileName, p_Data) || !QFile::setPermissions(fileName, {}))
            return {};
        return fileName;
    case Setup::NamedPipe:
        return makeSpecialFile(SpecialFile::NamedPipe, fileName) ? fileName : QString();
    case Setup::LinkToDevZero:
        return makeSpecialFile(SpecialFile::LinkToDevZero, fileName) ? fileName : QString();
    case Setup::Socket:
        return makeSpecialFile(SpecialFile::Socket, fileName) ? fileName : QString();
    case Setup::Folder:
        return makeSpecialFile(SpecialFile::Folder, fileName) ? fileName : QString();
    case Setup::DanglingLink: {
        const QString photo = path("deleted-" + p_Name);
        if (!writeFile(photo, p_Data) || !QFile::link(photo, fileName) || !QFile::remove(photo))
            return {};
        return fileName;
    }
    }
    return {};
}

void TestHostilePhotos::hostileFileKeepsCurrentPhoto_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<Setup>("setup");
    // Words the reason must hold where Quillbay itself finds the fault; empty
    // where the image reader does, in its own way.
    QTest::addColumn<QString>("reason");

    const auto row = [](const char *p_Tag, const QString &p_Name, const QByteArray &p_Data,
                        const QString &p_Reason = {}, Setup p_Setup = Setup::Bytes) {
        QTest::newRow(p_Tag) << p_Name << p_Data << p_Setup << p_Reason;
    };

    for (const char *suffix : {"png", "jpg", "gif", "bmp", "tif", "webp"})
        QTest::addRow("zero bytes, .%s", suffix)
            << QString("empty.%1").arg(suffix) << QByteArray() << Setup::Bytes << "empty";

    // Sizes declared in a small file: refused before decoding where the reader
    // reports them, and otherwise by the reader itself, without taking the memory.
    const QString overLimit = "megapixels";
    row("PNG declaring 30000 x 15001, just over the limit", "over.png", pngDeclaring(30000, 15001),
        overLimit);
    row("JPEG declaring 65000 x 65000", "huge.jpg", jpegDeclaring(65000, 65000), overLimit);
    // Within the limit, but no camera makes a file this small for so many pixels.
    const QString tooSmallAFile = "much larger file";
    row("PNG declaring 21000 x 21000 in a few bytes", "flat.png", pngDeclaring(21000, 21000),
        tooSmallAFile);
    row("JPEG declaring 12000 x 9000 in a few bytes", "flat.jpg", jpegDeclaring(12000, 9000),
        tooSmallAFile);
    row("TIFF declaring 100000 x 100000", "huge.tif",
        tiff({100000, 100000}, false, {-1, 16, 1}, 16), overLimit);
    const bool svg = QImageReader::supportedImageFormats().contains("svg");
    row("SVG declaring 100000 x 100000", "huge.svg",
        "<svg xmlns='http://www.w3.org/2000/svg' width='100000' height='100000'>"
        "<rect width='10' height='10'/></svg>",
        svg ? overLimit : QString());
    row("GIF screen of 65535 x 65535 around a 1 x 1 frame", "screen.gif",
        gif({65535, 65535}, {1, 1}));
    row("GIF bomb: 65535 x 65535 screen, 1000 frames", "bomb.gif",
        gif({65535, 65535}, {1, 1}, 1000));
    row("GIF frame of 65535 x 65535 on an unset screen", "frame.gif", gif({0, 0}, {65535, 65535}));
    row("BMP declaring 60000 x 60000", "huge.bmp", bmp(60000, 60000, 16));
    row("WebP canvas of 16384 x 16384 around a 1 x 1 frame", "canvas.webp",
        webpCanvas({16384, 16384}));
    row("TGA declaring 65535 x 65535", "huge.tga", tgaDeclaring(65535, 65535));
    row("PPM declaring 100000 x 100000", "huge.ppm",
        "P6\n100000 100000\n255\n" + QByteArray(30, 'a'));
    // The toolkit calls it 256 x 256; refused as an icon, before any decoding.
    row("icon holding a PNG declaring 100000 x 100000", "huge.ico",
        icoHolding(pngDeclaring(100000, 100000)), "icon file");
    row("icon holding a small PNG, named .png", "icon.png", icoHolding(encoded(filled({4, 4}), "PNG")),
        "icon file");

    // Pixel data missing or out of reach.
    const QString endsEarly = "ends too early";
    // Below the size at which the file's own size must answer for the pixels.
    row("BMP of 9000 x 9000 with 16 bytes of pixels", "bare.bmp", bmp(9000, 9000, 16), endsEarly);
    row("top-down BMP of 9000 x 9000 with 16 bytes of pixels", "bare-top-down.bmp",
        bmp(9000, -9000, 16), endsEarly);
    row("BMP cut in half", "half.bmp", halfOf(encoded(redOverBlue({64, 64}), "BMP")), endsEarly);
    row("JPEG cut in half", "half.jpg", halfOf(jpeg(noise({128, 128}), false)), endsEarly);
    // Large enough that its end is looked for beside the decoding.
    row("camera-sized JPEG cut in half", "half-large.jpg", halfOf(jpeg(noise({1400, 1400}), false)),
        endsEarly);
    row("progressive JPEG cut in half", "half-progressive.jpg",
        halfOf(jpeg(noise({128, 128}), true)), endsEarly);
    row("GIF cut at 60 %", "cut.gif", cutAt60Percent(noiseGif({64, 64})), endsEarly);
    row("grey TIFF strip beyond the end of the file", "far-strip.tif",
        tiff({4, 4}, false, {1000000, 16, 4}));
    row("RGB TIFF strip beyond the end of the file", "far-strip-rgb.tif",
        tiff({4, 4}, true, {1000000, 48, 4}));
    row("RGB TIFF strip shorter than its rows", "short-strip.tif",
        tiff({64, 64}, true, {-1, 64 * 64 * 3, 64}, 100));
    row("TIFF of 0 rows per strip", "no-rows.tif", tiff({4, 4}, false, {-1, 16, 0}));

    row("text with a name of spaces and non-Latin letters",
        QString::fromUtf8("фото с моря 写真.jpg"), "Not a photo, just some notes.\n");

#ifdef Q_OS_UNIX
    const QByteArray png = encoded(redOverBlue({40, 30}), "PNG");
    const QString special = "not a regular file";
    row("named pipe that no one writes to", "pipe.png", {}, special, Setup::NamedPipe);
    row("link to /dev/zero", "zero.png", {}, special, Setup::LinkToDevZero);
    row("socket", "socket.png", {}, special, Setup::Socket);
    row("folder named as a photo", "folder.png", {}, "folder", Setup::Folder);
    row("no permission to read", "unreadable.png", png, "cannot be read", Setup::Unreadable);
    row("link to a photo deleted after it was chosen", "link.png", png, {}, Setup::DanglingLink);
#endif
}

void TestHostilePhotos::hostileFileKeepsCurrentPhoto()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(Setup, setup);
    QFETCH(QString, reason);

    const QString file = prepare(name, data, setup);
    QVERIFY2(!file.isEmpty(), qPrintable(name));

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    QVERIFY(photo);
    scene.openPhoto(path("good.jpg"));
    photo->setPos(-250, 0);
    const qint64 pixmapKey = photo->pixmap().cacheKey();
    const double scale = photo->scale();
    QSignalSpy scaleSpy(&scene, &QPosterScene::scaleCalculated);
    QSignalSpy refusedSpy(&scene, &QPosterScene::photoNotOpened);

    if (setup == Setup::Unreadable) {
#ifdef Q_OS_UNIX
        ReadAsNobody nobody;
        if (!nobody.bound())
            SKIP_UNAVAILABLE("Cannot act as another user here, and root reads any file");
        scene.openPhoto(file);
#endif
    } else {
        scene.openPhoto(file);
    }

    QCOMPARE(photo->pixmap().cacheKey(), pixmapKey);
    QCOMPARE(photo->scale(), scale);
    QCOMPARE(photo->pos(), QPointF(-250, 0));
    QCOMPARE(scaleSpy.count(), 0);
    QCOMPARE(refusedSpy.count(), 1);
    QCOMPARE(refusedSpy.first().at(0).toString(), file);
    const QString given = refusedSpy.first().at(1).toString();
    QVERIFY(!given.trimmed().isEmpty());
    QVERIFY2(given.contains(reason), qPrintable(given));
}

void TestHostilePhotos::unusualButValidPhotoOpens_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QSize>("size");

    const QImage wide = redOverBlue({40, 30});
    // Rows of 41 pixels take 123 bytes and are padded to 124 in a BMP.
    const QImage padded = redOverBlue({41, 30});
    QTest::newRow("PNG with a name of spaces and non-Latin letters")
        << QString::fromUtf8("фото с моря 写真.png") << encoded(wide, "PNG") << wide.size();
    QTest::newRow("BMP with padded rows")
        << "padded.bmp" << encoded(padded, "BMP") << padded.size();
    QTest::newRow("BMP stored top down") << "top-down.bmp" << topDownBmp(padded) << padded.size();
}

void TestHostilePhotos::unusualButValidPhotoOpens()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, data);
    QFETCH(QSize, size);
    QVERIFY(writeFile(path(name), data));

    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    scene.openPhoto(path("good.jpg"));
    QSignalSpy refusedSpy(&scene, &QPosterScene::photoNotOpened);

    scene.openPhoto(path(name));

    QCOMPARE(refusedSpy.count(), 0);
    const QImage shown = photo->pixmap().toImage();
    QCOMPARE(shown.size(), size);
    QCOMPARE(QColor(shown.pixel(0, 0)), QColor(Qt::red));
    QCOMPARE(QColor(shown.pixel(size.width() - 1, size.height() - 1)), QColor(Qt::blue));
    // Fitted like any photo: a landscape one spans the page's height.
    QCOMPARE(photo->sceneBoundingRect().height(), scene.sceneRect().height());
}

QTEST_MAIN(TestHostilePhotos)
#include "tst_hostilephotos.moc"
