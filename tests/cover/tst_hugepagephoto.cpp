#include "coveritems.h"
#include "filebytes.h"
#include "fixturefiles.h"
#include "graphicsphotoitem.h"
#include "photoloader.h"
#include "qposterscene.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#ifdef Q_OS_LINUX
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/syscall.h>

#include <cerrno>
#include <cstddef>
#endif

namespace {
// Every pixel differs from its neighbours, so a turn, a mirror or a shifted
// row shows; the alpha varies too where the format has it.
QImage pattern(QSize p_Size, QImage::Format p_Format)
{
    QImage image(p_Size, QImage::Format_ARGB32);
    for (int y = 0; y < p_Size.height(); ++y) {
        auto *row = reinterpret_cast<QRgb *>(image.scanLine(y));
        for (int x = 0; x < p_Size.width(); ++x)
            row[x] = qRgba(x * 7, y * 5, (x ^ y) * 3, 255 - (x + y) % 200);
    }
    return image.convertToFormat(p_Format);
}

QByteArray encoded(const QImage &p_Image, const char *p_Format)
{
    QByteArray data;
    QBuffer buffer(&data);
    buffer.open(QIODevice::WriteOnly);
    p_Image.save(&buffer, p_Format, 90);
    return data;
}

// The JPEG with an EXIF block holding only the orientation tag, right after
// its start-of-image marker, as cameras write it.
QByteArray withOrientation(const QByteArray &p_Jpeg, quint16 p_Orientation)
{
    QByteArray exif("Exif\0\0MM\0\x2A\0\0\0\x08", 14);
    exif += QByteArray("\0\x01\x01\x12\0\x03\0\0\0\x01", 10); // one entry: orientation, a short
    QByteArray value(4, '\0');
    qToBigEndian(p_Orientation, value.data());
    exif += value + QByteArray(4, '\0'); // and no further directory
    QByteArray length(2, '\0');
    qToBigEndian(quint16(exif.size() + 2), length.data());
    return p_Jpeg.left(2) + "\xFF\xE1" + length + exif + p_Jpeg.mid(2);
}

// What QImageReader makes of the file by itself, turned upright.
QImage plainDecode(const QString &p_FileName)
{
    QImageReader reader(p_FileName);
    reader.setAutoTransform(true);
    return reader.read();
}

// Five megabytes in which no run of bytes repeats, so that a page read twice
// or left out shows.
QByteArray largeFile()
{
    QByteArray data(5 << 20, Qt::Uninitialized);
    for (int i = 0; i < data.size(); i += 4)
        qToLittleEndian(quint32(i) * 2654435761u, data.data() + i);
    return data;
}

#ifdef Q_OS_LINUX
// The kernel's flags of the mapping that holds p_Address ("hg": marked for
// huge pages); empty where nothing is mapped.
QList<QByteArray> mappingFlags(const void *p_Address)
{
    QFile smaps(QStringLiteral("/proc/self/smaps"));
    if (!smaps.open(QIODevice::ReadOnly))
        return {};
    const auto address = reinterpret_cast<quintptr>(p_Address);
    bool inside = false;
    for (const QByteArray &line : smaps.readAll().split('\n')) {
        const int dash = line.indexOf('-');
        const int space = line.indexOf(' ');
        if (dash > 0 && dash < space && !line.endsWith(':') && !line.contains(": ")) {
            inside = line.left(dash).toULongLong(nullptr, 16) <= address &&
                     address < line.mid(dash + 1, space - dash - 1).toULongLong(nullptr, 16);
        } else if (inside && line.startsWith("VmFlags:")) {
            return line.mid(8).simplified().split(' ');
        }
    }
    return {};
}

bool markedForHugePages(const void *p_Address)
{
    return mappingFlags(p_Address).contains("hg");
}

// From here on the kernel refuses every MADV_HUGEPAGE of this process with
// EPERM, as a kernel without transparent huge pages or a sandbox would.
bool refuseHugePageMarks()
{
    static_assert(Q_BYTE_ORDER == Q_LITTLE_ENDIAN, "reads the low half of the advice argument");
    sock_filter filter[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_madvise, 0, 3),
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[2])),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, MADV_HUGEPAGE, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | EPERM),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    sock_fprog program{sizeof filter / sizeof filter[0], filter};
    return prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 &&
           prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &program) == 0;
}
#endif
} // namespace

// A camera photo is decoded straight into memory on huge pages; the pixels
// must be exactly those of the toolkit's own decode, whatever the format.
class TestHugePagePhoto : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void decodesAsThePlainReader_data();
    void decodesAsThePlainReader();
    void previewSharesThePhotoBufferUntilReplaced();
    void readsALargeFileOntoHugePages();
    // Last: the fault it sets up cannot be taken back in this process.
    void loadsWhenHugePagesAreRefused();

private:
    QString path(const QString &p_Name) const { return m_Dir.filePath(p_Name); }

    QTemporaryDir m_Dir;
};

void TestHugePagePhoto::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    // Each decodes to more than one huge page (2 MB).
    const QByteArray colour = encoded(pattern({1200, 900}, QImage::Format_RGB32), "JPEG");
    QVERIFY(writeFile(path("colour.jpg"), colour));
    QVERIFY(
        writeFile(path("alpha.png"), encoded(pattern({1024, 700}, QImage::Format_ARGB32), "PNG")));
    QVERIFY(writeFile(path("grey.jpg"),
                      encoded(pattern({2100, 1100}, QImage::Format_Grayscale8), "JPEG")));
    for (const int orientation : {3, 5, 6, 8})
        QVERIFY(writeFile(path(QString("orientation%1.jpg").arg(orientation)),
                          withOrientation(colour, orientation)));
    QVERIFY(writeFile(path("small.png"), encoded(pattern({40, 30}, QImage::Format_RGB32), "PNG")));
    QVERIFY(writeFile(path("large.bin"), largeFile()));
}

void TestHugePagePhoto::decodesAsThePlainReader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QImage::Format>("format");
    QTest::addColumn<QSize>("size");
    QTest::newRow("colour JPEG") << "colour.jpg" << QImage::Format_RGB32 << QSize(1200, 900);
    QTest::newRow("PNG with alpha") << "alpha.png" << QImage::Format_ARGB32 << QSize(1024, 700);
    QTest::newRow("grey JPEG") << "grey.jpg" << QImage::Format_Grayscale8 << QSize(2100, 1100);
    QTest::newRow("EXIF 3, upside down")
        << "orientation3.jpg" << QImage::Format_RGB32 << QSize(1200, 900);
    QTest::newRow("EXIF 5, mirrored and turned")
        << "orientation5.jpg" << QImage::Format_RGB32 << QSize(900, 1200);
    QTest::newRow("EXIF 6, turned clockwise")
        << "orientation6.jpg" << QImage::Format_RGB32 << QSize(900, 1200);
    QTest::newRow("EXIF 8, turned anticlockwise")
        << "orientation8.jpg" << QImage::Format_RGB32 << QSize(900, 1200);
}

void TestHugePagePhoto::decodesAsThePlainReader()
{
    QFETCH(QString, name);
    QFETCH(QImage::Format, format);
    QFETCH(QSize, size);

    const LoadedPhoto photo = loadPhoto(path(name));

    QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
    QCOMPARE(photo.image.format(), format);
    QCOMPARE(photo.image.size(), size);
    QVERIFY(photo.image == plainDecode(path(name)));
#ifdef Q_OS_LINUX
    QCOMPARE(quintptr(photo.image.constBits()) % (2 << 20), quintptr(0));
    QVERIFY(markedForHugePages(photo.image.constBits()));
#endif
}

void TestHugePagePhoto::previewSharesThePhotoBufferUntilReplaced()
{
    QPosterScene scene(nullptr);
    GraphicsPhotoItem *photo = photoOf(&scene);
    QVERIFY(photo);
    scene.openPhoto(path("colour.jpg"));
    QCOMPARE(photo->pixmap().size(), QSize(1200, 900));
    const void *pixels = photo->pixmap().toImage().constBits();
#ifdef Q_OS_LINUX
    // The pixmap draws from the decoder's own buffer, not from a copy of it.
    QVERIFY(markedForHugePages(pixels));
#endif

    scene.openPhoto(path("small.png"));
    QCOMPARE(photo->pixmap().size(), QSize(40, 30));
#ifdef Q_OS_LINUX
    QVERIFY2(!markedForHugePages(pixels), "the replaced photo's buffer is still mapped");
#else
    Q_UNUSED(pixels);
#endif
}

// The file's bytes too: the decoder and the cover read them, so they are read
// onto huge pages wherever whole ones fit.
void TestHugePagePhoto::readsALargeFileOntoHugePages()
{
    const FileBytes file = readFileBytes(path("large.bin"), MaxPhotoFileBytes);
    QCOMPARE(file.fault, FileBytes::None);
    QVERIFY(file.bytes == largeFile());
#ifdef Q_OS_LINUX
    constexpr quintptr HugePage = quintptr(2) << 20;
    const quintptr inside = (quintptr(file.bytes.constData()) + HugePage - 1) & ~(HugePage - 1);
    QVERIFY(markedForHugePages(reinterpret_cast<const void *>(inside)));
#endif
}

void TestHugePagePhoto::loadsWhenHugePagesAreRefused()
{
#ifdef Q_OS_LINUX
    if (!refuseHugePageMarks())
        QSKIP("Cannot install a system call filter here");
    void *probe =
        mmap(nullptr, 4 << 20, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    QVERIFY(probe != MAP_FAILED);
    QCOMPARE(madvise(probe, 4 << 20, MADV_HUGEPAGE), -1);
    munmap(probe, 4 << 20);

    for (const char *name : {"colour.jpg", "orientation6.jpg"}) {
        const LoadedPhoto photo = loadPhoto(path(name));
        QVERIFY2(photo.error.isEmpty(), qPrintable(photo.error));
        QVERIFY(photo.image == plainDecode(path(name)));
        // A plain image, not a mapping of its own: those start on a huge
        // page. (Its heap memory may carry the mark of a file read earlier.)
        QVERIFY(quintptr(photo.image.constBits()) % (2 << 20) != 0);
    }
    const FileBytes file = readFileBytes(path("large.bin"), MaxPhotoFileBytes);
    QCOMPARE(file.fault, FileBytes::None);
    QVERIFY(file.bytes == largeFile());

    QPosterScene scene(nullptr);
    QSignalSpy refusedSpy(&scene, &QPosterScene::photoNotOpened);
    scene.openPhoto(path("colour.jpg"));
    QCOMPARE(refusedSpy.count(), 0);
    QCOMPARE(photoOf(&scene)->pixmap().size(), QSize(1200, 900));
#else
    QSKIP("Huge pages are marked on Linux only");
#endif
}

QTEST_MAIN(TestHugePagePhoto)
#include "tst_hugepagephoto.moc"
