#include "cappedsink.h"
#include "coverfile.h"
#include "coverpdf.h"
#include "fixturefiles.h"
#include "pdfconformance.h"
#include "pdfcover.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <zip.h>

#include <cctype>
#include <functional>
#include <stdexcept>

#include <sys/stat.h>
#include <unistd.h>

namespace {
const QString Fixtures = QStringLiteral(QUILLBAY_COVER_FIXTURES);

CoverState coverWithPhoto()
{
    CoverState state;
    state.title.text = QStringLiteral("Inside a PDF");
    state.text.text = QStringLiteral("Body");
    state.photo.bytes = readFile(Fixtures + QStringLiteral("/quadrants-orientation6.jpg"));
    state.photo.pos = QPointF(10.5, -20.25);
    state.photo.scale = 3.5;
    state.photo.zoom = 1.5625;
    state.photo.quarterTurns = 1;
    state.photo.mirrored = true;
    return state;
}

QByteArray coverFileOf(const CoverState &p_State, PhotoBytes p_Photo = PhotoBytes::Inside)
{
    QByteArray data;
    return coverFileData(p_State, data, p_Photo).isEmpty() ? data : QByteArray();
}

// A page as the toolkit draws one, with the photo's stand-in when p_Photo
// is given, finished into p_Target as every cover PDF is.
QString finishPdf(QIODevice &p_Target, const QByteArray &p_CoverFile, const QByteArray &p_Photo)
{
    CoverPdfParts parts;
    QBuffer buffer(&parts.page);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        QPainter painter(&writer);
        painter.fillRect(100, 100, 200, 50, Qt::darkBlue);
        if (!p_Photo.isEmpty())
            painter.drawImage(QRectF(300, 300, 400, 300), photoStandIn());
    }
    parts.mediaPoints = CoverTrimPoints;
    parts.trimPoints = QRectF(QPointF(0, 0), CoverTrimPoints);
    parts.hasPhoto = !p_Photo.isEmpty();
    if (parts.hasPhoto)
        parts.photo = pdfPhoto(p_Photo, [] { return QImage(); });
    parts.coverFile = p_CoverFile;
    return finishCoverPdf(parts, p_Target);
}

// Empty unless written, and written as PDF/A-3b.
QByteArray quillbayPdf(const QByteArray &p_CoverFile, const QByteArray &p_Photo = {})
{
    QByteArray pdf;
    QBuffer target(&pdf);
    target.open(QIODevice::WriteOnly);
    if (!finishPdf(target, p_CoverFile, p_Photo).isEmpty())
        return {};
    const QStringList failures = conformanceFailures(pdf, PdfClaim::A3b);
    if (!failures.isEmpty()) {
        qWarning("%s", qPrintable(failures.join('\n')));
        return {};
    }
    return pdf;
}

// The cover with its JPEG photo as the page's image, kept there alone.
QByteArray quillbayPdf(const CoverState &p_State)
{
    return quillbayPdf(coverFileOf(p_State, PhotoBytes::Outside), p_State.photo.bytes);
}

std::string toStd(const QByteArray &p_Bytes)
{
    return std::string(p_Bytes.constData(), size_t(p_Bytes.size()));
}

QByteArray written(QPDFWriter &p_Writer)
{
    p_Writer.setOutputMemory();
    p_Writer.write();
    auto buffer = p_Writer.getBufferSharedPointer();
    return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()), int(buffer->getSize()));
}

// A Quillbay PDF changed through qpdf, as another tool might.
QByteArray edited(const QByteArray &p_Pdf, const std::function<void(QPDF &)> &p_Change)
{
    QPDF pdf;
    pdf.processMemoryFile("test", p_Pdf.constData(), size_t(p_Pdf.size()));
    p_Change(pdf);
    QPDFWriter writer(pdf);
    writer.setDecodeLevel(qpdf_dl_none);
    writer.setCompressStreams(false);
    return written(writer);
}

QPDFObjectHandle fileSpec(QPDF &p_Pdf, const QByteArray &p_Data)
{
    auto stream = QPDFEFStreamObjectHelper::createEFStream(p_Pdf, toStd(p_Data));
    return p_Pdf.makeIndirectObject(
        QPDFFileSpecObjectHelper::createFileSpec(p_Pdf, "cover.quillbay", stream)
            .getObjectHandle());
}

QPDFObjectHandle coverStream(QPDF &p_Pdf)
{
    return p_Pdf.getRoot().getKey("/AF").getArrayItem(0).getKey("/EF").getKey("/F");
}

// What the cover's stream says of the photo it leaves to the page.
QPDFObjectHandle photoLink(QPDF &p_Pdf)
{
    return coverStream(p_Pdf).getDict().getKey(CoverPhotoKey);
}

QPDFObjectHandle namesArray(QPDF &p_Pdf)
{
    return p_Pdf.getRoot().getKey("/Names").getKey("/EmbeddedFiles").getKey("/Names");
}

void refilter(QPDF &p_Pdf, const QByteArray &p_Raw, const std::string &p_Filter,
              const std::string &p_Parms)
{
    coverStream(p_Pdf).replaceStreamData(toStd(p_Raw), QPDFObjectHandle::parse(p_Filter),
                                         QPDFObjectHandle::parse(p_Parms));
}

// A cover file whose description unpacks far beyond its limit from a few kilobytes.
QByteArray zipBomb()
{
    QByteArray data;
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_source_keep(target);
    zip_t *archive = zip_open_from_source(target, ZIP_TRUNCATE, &error);
    const QByteArray mimeType = CoverMimeType.toLatin1();
    const QByteArray zeros(int(MaxDescriptionBytes) + 1024 * 1024, ' ');
    zip_source_t *type = zip_source_buffer(archive, mimeType.constData(), mimeType.size(), 0);
    zip_set_file_compression(archive, zip_file_add(archive, "mimetype", type, 0), ZIP_CM_STORE, 0);
    zip_source_t *json = zip_source_buffer(archive, zeros.constData(), zeros.size(), 0);
    zip_file_add(archive, "cover.json", json, 0);
    zip_close(archive);
    zip_source_open(target);
    zip_stat_t stat;
    zip_source_stat(target, &stat);
    data.resize(int(stat.size));
    zip_source_read(target, data.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    return data;
}

// A PDF of one object per line, laid out with a correct table of objects.
QByteArray pdfFromObjects(const QList<QByteArray> &p_Objects)
{
    QByteArray pdf("%PDF-1.7\n");
    QList<int> offsets;
    for (int index = 0; index < p_Objects.size(); ++index) {
        offsets.append(pdf.size());
        pdf += QByteArray::number(index + 1) + " 0 obj\n" + p_Objects[index] + "\nendobj\n";
    }
    const int table = pdf.size();
    pdf += "xref\n0 " + QByteArray::number(p_Objects.size() + 1) + "\n0000000000 65535 f \n";
    for (int offset : offsets)
        pdf += QByteArray::number(offset).rightJustified(10, '0') + " 00000 n \n";
    pdf += "trailer\n<< /Size " + QByteArray::number(p_Objects.size() + 1) +
           " /Root 1 0 R >>\nstartxref\n" + QByteArray::number(table) + "\n%%EOF\n";
    return pdf;
}
} // namespace

Q_DECLARE_METATYPE(PdfOrigin)

class TestPdfCover : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void quillbayPdfOpensAsItsCover();
    void otherWritersPdfOpensWithNote_data();
    void otherWritersPdfOpensWithNote();
    void libraryWordsStayInTheDetails_data();
    void libraryWordsStayInTheDetails();
    void hostilePdfIsRefused_data();
    void hostilePdfIsRefused();
    void specialFilesAreRefused_data();
    void specialFilesAreRefused();
    void failedWriteSaysWhy();
    void unpackingHoldsNoMoreThanItsLimit();

private:
    QTemporaryDir m_Dir;
    QByteArray m_CoverFile;
    QByteArray m_Pdf;
};

void TestPdfCover::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    m_CoverFile = coverFileOf(coverWithPhoto());
    QVERIFY(!m_CoverFile.isEmpty());
    m_Pdf = quillbayPdf(coverWithPhoto());
    QVERIFY(m_Pdf.startsWith("%PDF-"));
}

void TestPdfCover::quillbayPdfOpensAsItsCover()
{
    const QString fileName = m_Dir.filePath(QStringLiteral("cover.pdf"));
    QVERIFY(writeFile(fileName, m_Pdf));
    const CoverPdf read = readCoverPdf(fileName);
    QCOMPARE(read.cover.error, QString());
    QCOMPARE(read.origin, PdfOrigin::Quillbay);
    const CoverState expected = coverWithPhoto();
    QCOMPARE(read.cover.state.title.text, expected.title.text);
    QCOMPARE(read.cover.state.text.text, expected.text.text);
    QCOMPARE(read.cover.state.photo.bytes, expected.photo.bytes);
    QCOMPARE(read.cover.state.photo.pos, expected.photo.pos);
    QCOMPARE(read.cover.state.photo.scale, expected.photo.scale);
    QCOMPARE(read.cover.state.photo.zoom, expected.photo.zoom);
    QCOMPARE(read.cover.state.photo.quarterTurns, expected.photo.quarterTurns);
    QCOMPARE(read.cover.state.photo.mirrored, expected.photo.mirrored);
}

void TestPdfCover::otherWritersPdfOpensWithNote_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<PdfOrigin>("origin");
    // An update appended by another tool, as an annotation or a signature is.
    QTest::newRow("update appended") << m_Pdf + "\n% an incremental update\n" << PdfOrigin::Changed;
    QTest::newRow("written anew with a title") << edited(m_Pdf, [](QPDF &p_Pdf) {
        p_Pdf.getTrailer().getKey("/Info").replaceKey("/Title",
                                                      QPDFObjectHandle::newString("Edited"));
    }) << PdfOrigin::Changed;
    QTest::newRow("one byte changed")
        << QByteArray(m_Pdf).replace("/Creator", "/CreatoR") << PdfOrigin::Changed;
    // A cover attached by hand to a PDF of another program's.
    QPDF foreign;
    foreign.emptyPDF();
    QPDFObjectHandle names = QPDFObjectHandle::newDictionary();
    names.replaceKey("/EmbeddedFiles", QPDFObjectHandle::parse("<< /Names [] >>"));
    foreign.getRoot().replaceKey("/Names", names);
    namesArray(foreign).appendItem(QPDFObjectHandle::newString("cover.quillbay"));
    namesArray(foreign).appendItem(fileSpec(foreign, coverFileOf(coverWithPhoto())));
    QPDFWriter writer(foreign);
    QTest::newRow("another program's PDF with a cover attached")
        << written(writer) << PdfOrigin::Foreign;
}

void TestPdfCover::otherWritersPdfOpensWithNote()
{
    QFETCH(QByteArray, pdf);
    QFETCH(PdfOrigin, origin);
    const CoverPdf read = parseCoverPdf(pdf);
    QCOMPARE(read.cover.error, QString());
    QCOMPARE(read.origin, origin);
    QCOMPARE(read.cover.state.photo.bytes, coverWithPhoto().photo.bytes);
}

void TestPdfCover::hostilePdfIsRefused_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("reason");

    QTest::newRow("not a PDF") << QByteArray("PK\x03\x04 a ZIP, named .pdf") << "not a PDF";
    QTest::newRow("empty") << QByteArray() << "empty";
    QTest::newRow("truncated") << m_Pdf.left(m_Pdf.size() / 2) << "cut short";
    {
        QPDF pdf;
        pdf.processMemoryFile("test", m_Pdf.constData(), size_t(m_Pdf.size()));
        QPDFWriter writer(pdf);
        writer.setR6EncryptionParameters("", "owner", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        QTest::newRow("encrypted") << written(writer) << "encrypted";
    }
    {
        QPDF pdf;
        pdf.emptyPDF();
        QPDFWriter writer(pdf);
        QTest::newRow("foreign, no cover") << written(writer) << "holds no Quillbay cover";
    }
    QTest::newRow("cover is a ZIP bomb") << quillbayPdf(zipBomb()) << "would unpack";
    {
        // Flate has its own checksum, which qpdf does not check; the cover file's CRC must tell.
        QByteArray damaged = m_CoverFile;
        const int photoAt = damaged.indexOf(coverWithPhoto().photo.bytes.mid(200, 64));
        QVERIFY(photoAt > 0);
        damaged[photoAt] = char(damaged[photoAt] ^ 0x55);
        QTest::newRow("cover's ZIP damaged")
            << quillbayPdf(damaged) << "not a cover Quillbay can open";
    }
    QTest::newRow("10,000 attachments") << edited(m_Pdf, [](QPDF &p_Pdf) {
        QPDFObjectHandle other = fileSpec(p_Pdf, "other");
        QPDFObjectHandle names = namesArray(p_Pdf);
        for (int index = 0; index < 10000; ++index) {
            names.appendItem(QPDFObjectHandle::newString("z" + std::to_string(index)));
            names.appendItem(other);
        }
    }) << "more than 1000 attached files";
    QTest::newRow("names tree nested deep") << edited(m_Pdf, [](QPDF &p_Pdf) {
        QPDFObjectHandle node = p_Pdf.getRoot().getKey("/Names").getKey("/EmbeddedFiles");
        QPDFObjectHandle leaf = node.shallowCopy();
        for (int depth = 0; depth < 100; ++depth) {
            QPDFObjectHandle parent = QPDFObjectHandle::newDictionary();
            parent.replaceKey("/Kids", QPDFObjectHandle::newArray({leaf}));
            leaf = parent;
        }
        p_Pdf.getRoot().getKey("/Names").replaceKey("/EmbeddedFiles", leaf);
    }) << "nested more than";
    QTest::newRow("objects nested deep")
        << pdfFromObjects({"<< /Type /Catalog /Pages 2 0 R /Deep " + QByteArray(100000, '[') +
                               QByteArray(100000, ']') + " >>",
                           "<< /Type /Pages /Kids [] /Count 0 >>"})
        << "";
    QTest::newRow("predictor bomb") << edited(m_Pdf, [](QPDF &p_Pdf) {
        refilter(p_Pdf, qCompress(QByteArray(3000, '\0')).mid(4), "/FlateDecode",
                 "<< /Predictor 12 /Columns 100000000 /Colors 4 >>");
    }) << "never uses";
    QTest::newRow("long filter chain") << edited(m_Pdf, [](QPDF &p_Pdf) {
        QByteArray filters("[");
        for (int index = 0; index < 10000; ++index)
            filters += " /FlateDecode";
        refilter(p_Pdf, "x", filters.toStdString() + " ]", "null");
    }) << "never uses";
    QTest::newRow("JPEG cover stream") << edited(m_Pdf, [](QPDF &p_Pdf) {
        refilter(p_Pdf, readFile(Fixtures + "/quadrants-orientation6.jpg"), "/DCTDecode", "null");
    }) << "never uses";
    QTest::newRow("two different covers") << edited(m_Pdf, [this](QPDF &p_Pdf) {
        QPDFObjectHandle names = namesArray(p_Pdf);
        names.appendItem(QPDFObjectHandle::newString("cover.quillbay"));
        names.appendItem(fileSpec(p_Pdf, m_CoverFile));
    }) << "two different covers";
    QTest::newRow("associated files disagree") << edited(m_Pdf, [this](QPDF &p_Pdf) {
        p_Pdf.getRoot().replaceKey("/AF",
                                   QPDFObjectHandle::newArray({fileSpec(p_Pdf, m_CoverFile)}));
    }) << "name different covers";
    QTest::newRow("photo on the page swapped") << edited(m_Pdf, [](QPDF &p_Pdf) {
        photoLink(p_Pdf).getKey("/Image").replaceStreamData(
            toStd(readFile(Fixtures + "/quadrants-orientation5.jpg")),
            QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
    }) << "no longer the photo";
    QTest::newRow("photo on the page cut short") << edited(m_Pdf, [](QPDF &p_Pdf) {
        QPDFObjectHandle image = photoLink(p_Pdf).getKey("/Image");
        const auto raw = image.getRawStreamData();
        image.replaceStreamData(
            std::string(reinterpret_cast<const char *>(raw->getBuffer()), raw->getSize() - 1),
            QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
    }) << "no longer the photo";
    QTest::newRow("photo said to be larger than a cover holds") << edited(m_Pdf, [](QPDF &p_Pdf) {
        photoLink(p_Pdf).replaceKey("/Size", QPDFObjectHandle::newInteger(MaxPhotoEntryBytes + 1));
    }) << "never does";
    QTest::newRow("photo named by no image") << edited(m_Pdf, [](QPDF &p_Pdf) {
        photoLink(p_Pdf).replaceKey("/Image", QPDFObjectHandle::newInteger(7));
    }) << "never does";
    QTest::newRow("photo left out, page's image not named")
        << edited(m_Pdf, [](QPDF &p_Pdf) { coverStream(p_Pdf).getDict().removeKey(CoverPhotoKey); })
        << "missing from the file";
    QTest::newRow("cover named, nothing attached") << edited(m_Pdf, [](QPDF &p_Pdf) {
        p_Pdf.getRoot().getKey("/AF").getArrayItem(0).removeKey("/EF");
        namesArray(p_Pdf).getArrayItem(1).removeKey("/EF");
    }) << "no file is attached";
}

void TestPdfCover::hostilePdfIsRefused()
{
    QFETCH(QByteArray, pdf);
    QFETCH(QString, reason);
    const CoverPdf read = parseCoverPdf(pdf);
    QVERIFY2(!read.cover.error.isEmpty(), "the PDF was not refused");
    QVERIFY2(read.cover.error.contains(reason), qPrintable(read.cover.error));
    QVERIFY(read.cover.state.photo.bytes.isEmpty());
}

// What the PDF library says of a file it cannot read is in its own terms;
// the reason puts it plainly, and the library's words go to the details.
void TestPdfCover::libraryWordsStayInTheDetails_data()
{
    QTest::addColumn<QByteArray>("pdf");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<QString>("library");

    QTest::newRow("cut short") << m_Pdf.left(m_Pdf.size() / 2) << "end of the PDF is missing"
                               << "startxref";
    const QList<QByteArray> objects{"<< /Type /Catalog /Pages 2 0 R >>",
                                    "<< /Type /Pages /Kids [] /Count 0 >>"};
    const QByteArray plain = pdfFromObjects(objects);
    const QByteArray table = plain.mid(plain.lastIndexOf("startxref\n") + 10).split('\n').first();
    QTest::newRow("table of objects loops")
        << QByteArray(plain).replace("/Root 1 0 R", "/Root 1 0 R /Prev " + table)
        << "inner structure is broken"
        << "loop detected";
    QTest::newRow("no catalogue") << QByteArray(plain).replace("/Root 1 0 R", "/Roof 1 0 R")
                                  << "inner structure is broken"
                                  << "/Root";
    {
        QPDF pdf;
        pdf.processMemoryFile("test", m_Pdf.constData(), size_t(m_Pdf.size()));
        QPDFWriter writer(pdf);
        writer.setR6EncryptionParameters("user", "owner", true, true, true, true, true, true,
                                         qpdf_r3p_full, true);
        QTest::newRow("locked with a password")
            << written(writer) << "encrypted: it is locked with a password"
            << "invalid password";
    }
    {
        // The cover's stream said to run on past its end: qpdf finds no end
        // of stream there and reads the object as null.
        QPDF pdf;
        pdf.processMemoryFile("test", m_Pdf.constData(), size_t(m_Pdf.size()));
        const QByteArray number = QByteArray::number(coverStream(pdf).getObjectID());
        const QByteArray raw = edited(m_Pdf, [](QPDF &) {});
        const int object = raw.indexOf("\n" + number + " 0 obj");
        const int length = raw.indexOf("/Length ", object) + 8;
        int end = length;
        while (end < raw.size() && std::isdigit(static_cast<unsigned char>(raw[end])))
            ++end;
        QVERIFY(object > 0 && end > length);
        const QByteArray digits = raw.mid(length, end - length);
        QTest::newRow("attachment's /Length broken")
            << QByteArray(raw).replace(length, digits.size(), QByteArray(digits.size(), '9'))
            << "the attachment is damaged"
            << "";
    }
}

void TestPdfCover::libraryWordsStayInTheDetails()
{
    QFETCH(QByteArray, pdf);
    QFETCH(QString, reason);
    QFETCH(QString, library);
    const CoverPdf read = parseCoverPdf(pdf);
    QVERIFY2(read.cover.error.contains(reason), qPrintable(read.cover.error));
    QVERIFY(read.cover.state.photo.bytes.isEmpty());
    if (library.isEmpty())
        return;
    QVERIFY2(read.details.contains(library), qPrintable(read.details));
    QVERIFY2(!read.cover.error.contains(library), qPrintable(read.cover.error));
}

void TestPdfCover::specialFilesAreRefused_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    const QString fifo = m_Dir.filePath(QStringLiteral("pipe.pdf"));
    QVERIFY(mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QTest::newRow("FIFO") << fifo << "not a regular file";
    const QString zero = m_Dir.filePath(QStringLiteral("zero.pdf"));
    QVERIFY(QFile::link(QStringLiteral("/dev/zero"), zero));
    QTest::newRow("link to /dev/zero") << zero << "not a regular file";
    const QString folder = m_Dir.filePath(QStringLiteral("folder.pdf"));
    QVERIFY(QDir().mkpath(folder));
    QTest::newRow("folder") << folder << "folder";
    const QString missing = m_Dir.filePath(QStringLiteral("missing.pdf"));
    QTest::newRow("missing") << missing << "does not exist";
    // startxref no longer in the last kilobyte: qpdf would rebuild its table
    // from a scan of the whole file.
    const QString tail = m_Dir.filePath(QStringLiteral("tail.pdf"));
    QVERIFY(writeFile(tail, m_Pdf + QByteArray(64 * 1024 * 1024, '\0')));
    QTest::newRow("long tail after %%EOF") << tail << "end of the PDF is missing";
}

void TestPdfCover::specialFilesAreRefused()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    const CoverPdf read = readCoverPdf(fileName);
    QVERIFY2(read.cover.error.contains(reason), qPrintable(read.cover.error));
}

// The PDF goes to its file as it is written; a full disk is reported in the
// system's words, as any other save is.
void TestPdfCover::failedWriteSaysWhy()
{
    QFile full(QStringLiteral("/dev/full"));
    QVERIFY(full.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
    const CoverState state = coverWithPhoto();
    const QString error =
        finishPdf(full, coverFileOf(state, PhotoBytes::Outside), state.photo.bytes);
    QVERIFY2(error.contains(QStringLiteral("No space left")), qPrintable(error));
}

// A stream that runs on to the limit, as a flate bomb does, has held no more
// memory than the limit when it is given up on; it grows in bounded steps.
void TestPdfCover::unpackingHoldsNoMoreThanItsLimit()
{
    const qint64 limit = 2 * CappedSink::GrowthStep + 12345;
    CappedSink sink(limit);
    const QByteArray chunk(64 * 1024, 'x');
    qint64 largestStep = 0;
    try {
        for (;;) {
            const qint64 before = sink.capacity();
            sink.write(reinterpret_cast<const unsigned char *>(chunk.constData()),
                       size_t(chunk.size()));
            QVERIFY(sink.capacity() <= limit);
            largestStep = qMax(largestStep, sink.capacity() - before);
        }
    } catch (const std::length_error &) {
    }
    QVERIFY(sink.overflowed());
    QVERIFY(sink.size() > limit - chunk.size());
    QVERIFY(largestStep <= CappedSink::GrowthStep);
    QCOMPARE(qint64(sink.take().size()), limit / chunk.size() * chunk.size());
}

QTEST_MAIN(TestPdfCover)
#include "tst_pdfcover.moc"
