#include "coverfile.h"
#include "coverpdf.h"
#include "fixturefiles.h"
#include "outputchecks.h"
#include "pdfconformance.h"

#include <QBuffer>
#include <QPainter>
#include <QPdfWriter>
#include <QTemporaryDir>
#include <QTest>

#include <qpdf/Buffer.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <functional>

namespace {
const QString Fixtures = QStringLiteral(QUILLBAY_COVER_FIXTURES);

// A cover's PDF as the program writes it: text in an embedded font and a
// JPEG photo on the toolkit's page, finished as either standard.
QByteArray coverPdf(PdfClaim p_Claim, const QString &p_Photo)
{
    CoverState state;
    state.title.text = QStringLiteral("Checked cover");
    state.photo.bytes = readFile(p_Photo);
    CoverPdfParts parts;
    parts.bleed = p_Claim == PdfClaim::X4;
    const double bleed = parts.bleed ? CoverBleedPoints : 0.0;
    parts.mediaPoints = CoverTrimPoints + QSizeF(2 * bleed, 2 * bleed);
    parts.trimPoints = QRectF(QPointF(bleed, bleed), CoverTrimPoints);
    QBuffer page(&parts.page);
    page.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&page);
        QPainter painter(&writer);
        painter.drawImage(QRectF(300, 300, 400, 300), photoStandIn());
        painter.setFont(QFont(QStringLiteral("DejaVu Sans"), 40));
        painter.setPen(QColor(200, 20, 40));
        painter.drawText(QPointF(200, 1200), QStringLiteral("Checked cover"));
    }
    parts.hasPhoto = true;
    parts.photo = pdfPhoto(state.photo.bytes, [] { return QImage(); });
    parts.title = state.title.text;
    if (!parts.bleed && !coverFileData(state, parts.coverFile, coverPhotoBytes(parts)).isEmpty())
        return {};
    QByteArray pdf;
    QBuffer target(&pdf);
    target.open(QIODevice::WriteOnly);
    return finishCoverPdf(parts, target).isEmpty() ? pdf : QByteArray();
}

using Breaking = std::function<QByteArray(const QByteArray &)>;

// The PDF read by qpdf, changed, and written again with every stream as it was.
Breaking edited(const std::function<void(QPDF &, QPDFWriter &)> &p_Edit)
{
    return [p_Edit](const QByteArray &p_Pdf) {
        QPDF pdf;
        pdf.processMemoryFile("good", p_Pdf.constData(), size_t(p_Pdf.size()));
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.setObjectStreamMode(qpdf_o_disable);
        p_Edit(pdf, writer);
        writer.write();
        auto buffer = writer.getBufferSharedPointer();
        return QByteArray(reinterpret_cast<const char *>(buffer->getBuffer()),
                          int(buffer->getSize()));
    };
}

Breaking edited(const std::function<void(QPDF &)> &p_Edit)
{
    return edited([p_Edit](QPDF &p_Pdf, QPDFWriter &) { p_Edit(p_Pdf); });
}

QPDFObjectHandle page(QPDF &p_Pdf)
{
    return QPDFPageDocumentHelper(p_Pdf).getAllPages().front().getObjectHandle();
}

QPDFObjectHandle photo(QPDF &p_Pdf)
{
    return QPDFPageDocumentHelper(p_Pdf).getAllPages().front().getImages().begin()->second;
}

QPDFObjectHandle attachment(QPDF &p_Pdf)
{
    return QPDFEmbeddedFileDocumentHelper(p_Pdf)
        .getEmbeddedFile("cover.quillbay")
        ->getObjectHandle();
}

QPDFObjectHandle fontDescriptor(QPDF &p_Pdf)
{
    for (QPDFObjectHandle &object : p_Pdf.getAllObjects())
        if (object.isDictionary() && object.getKey("/Type").isNameAndEquals("/FontDescriptor"))
            return object;
    throw std::logic_error("no font descriptor");
}

// The XMP packet with p_Old replaced by p_New.
Breaking xmpReplaced(const char *p_Old, const char *p_New)
{
    return edited([p_Old, p_New](QPDF &p_Pdf) {
        QPDFObjectHandle metadata = p_Pdf.getRoot().getKey("/Metadata");
        QByteArray packet = QByteArray::fromStdString(
            std::string(reinterpret_cast<const char *>(metadata.getStreamData()->getBuffer()),
                        metadata.getStreamData()->getSize()));
        if (!packet.contains(p_Old))
            throw std::logic_error("the XMP does not hold what is to be replaced");
        packet.replace(p_Old, p_New);
        metadata.replaceStreamData(packet.toStdString(), QPDFObjectHandle::newNull(),
                                   QPDFObjectHandle::newNull());
    });
}

QPDFObjectHandle rectangle(double p_Left, double p_Bottom, double p_Right, double p_Top)
{
    return QPDFObjectHandle::newFromRectangle(
        QPDFObjectHandle::Rectangle(p_Left, p_Bottom, p_Right, p_Top));
}
} // namespace

Q_DECLARE_METATYPE(PdfClaim)
Q_DECLARE_METATYPE(Breaking)

class TestPdfConformance : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void writtenPdfsConform_data();
    void writtenPdfsConform();
    void brokenPdfFailsItsRule_data();
    void brokenPdfFailsItsRule();

private:
    QTemporaryDir m_Dir;
};

void TestPdfConformance::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    const ToolResult cmyk = runTool("convert", {Fixtures + "/quadrants-orientation6.jpg",
                                                "-colorspace", "CMYK", m_Dir.filePath("cmyk.jpg")});
    QCOMPARE(cmyk.exitCode, 0);
}

void TestPdfConformance::writtenPdfsConform_data()
{
    QTest::addColumn<PdfClaim>("claim");
    QTest::addColumn<QString>("photo");
    const QString colour = Fixtures + "/quadrants-orientation6.jpg";
    QTest::newRow("PDF/A-3b, colour JPEG") << PdfClaim::A3b << colour;
    QTest::newRow("PDF/X-4, colour JPEG") << PdfClaim::X4 << colour;
    QTest::newRow("PDF/A-3b, CMYK JPEG") << PdfClaim::A3b << m_Dir.filePath("cmyk.jpg");
    QTest::newRow("PDF/X-4, CMYK JPEG") << PdfClaim::X4 << m_Dir.filePath("cmyk.jpg");
}

void TestPdfConformance::writtenPdfsConform()
{
    QFETCH(PdfClaim, claim);
    QFETCH(QString, photo);
    const QByteArray pdf = coverPdf(claim, photo);
    QVERIFY(!pdf.isEmpty());
    const QStringList failures = conformanceFailures(pdf, claim);
    QVERIFY2(failures.isEmpty(), qPrintable(failures.join('\n')));
}

void TestPdfConformance::brokenPdfFailsItsRule_data()
{
    QTest::addColumn<PdfClaim>("claim");
    QTest::addColumn<Breaking>("breaking");
    QTest::addColumn<QString>("rule");
    const PdfClaim a = PdfClaim::A3b;
    const PdfClaim x = PdfClaim::X4;

    const auto version = [](const char *p_Version) {
        return edited(
            [p_Version](QPDF &, QPDFWriter &p_Writer) { p_Writer.forcePDFVersion(p_Version); });
    };
    QTest::newRow("A: PDF 2.0") << a << version("2.0") << "6.1.2";
    QTest::newRow("X: PDF 1.7") << x << version("1.7") << "PDF/X-4 file header";

    const Breaking noId = [](const QByteArray &p_Pdf) {
        QByteArray pdf = p_Pdf;
        return pdf.replace("/ID [", "/XD [");
    };
    QTest::newRow("A: no /ID") << a << noId << "6.1.3 File trailer: /ID";
    QTest::newRow("X: no /ID") << x << noId << "PDF/X-4 trailer /ID";

    const Breaking encrypted = edited([](QPDF &, QPDFWriter &p_Writer) {
        p_Writer.setR6EncryptionParameters("", "owner", true, true, true, true, true, true,
                                           qpdf_r3p_full, true);
    });
    QTest::newRow("A: encrypted") << a << encrypted << "6.1.3 File trailer: no /Encrypt";
    QTest::newRow("X: encrypted") << x << encrypted << "PDF/X-4 no encryption";

    const Breaking lzw = edited([](QPDF &p_Pdf) {
        QPDFObjectHandle stream = QPDFObjectHandle::newStream(&p_Pdf, std::string("\x80\x0b", 2));
        stream.getDict().replaceKey("/Filter", QPDFObjectHandle::newName("/LZWDecode"));
        p_Pdf.getRoot().replaceKey("/PieceInfo", stream);
    });
    QTest::newRow("A: LZW stream") << a << lzw << "6.1.7.2";
    QTest::newRow("X: LZW stream") << x << lzw << "PDF/X-4 filters";

    QTest::newRow("A: no output intent")
        << a << edited([](QPDF &p_Pdf) { p_Pdf.getRoot().removeKey("/OutputIntents"); }) << "6.2.2";
    QTest::newRow("A: profile's /N wrong") << a << edited([](QPDF &p_Pdf) {
        p_Pdf.getRoot()
            .getKey("/OutputIntents")
            .getArrayItem(0)
            .getKey("/DestOutputProfile")
            .getDict()
            .replaceKey("/N", QPDFObjectHandle::newInteger(4));
    }) << "6.2.2";
    QTest::newRow("X: output intent for PDF/A only") << x << edited([](QPDF &p_Pdf) {
        p_Pdf.getRoot()
            .getKey("/OutputIntents")
            .getArrayItem(0)
            .replaceKey("/S", QPDFObjectHandle::newName("/GTS_PDFA1"));
    }) << "PDF/X-4 output intent";

    QTest::newRow("A: device CMYK photo") << a << edited([](QPDF &p_Pdf) {
        photo(p_Pdf).getDict().replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceCMYK"));
    }) << "6.2.4.3";
    QTest::newRow("X: device RGB not calibrated") << x << edited([](QPDF &p_Pdf) {
        page(p_Pdf).getKey("/Resources").getKey("/ColorSpace").removeKey("/DefaultRGB");
    }) << "PDF/X-4 RGB calibrated";

    const Breaking fontOutside =
        edited([](QPDF &p_Pdf) { fontDescriptor(p_Pdf).removeKey("/FontFile2"); });
    QTest::newRow("A: font not embedded") << a << fontOutside << "6.2.11.4.1";
    QTest::newRow("X: font not embedded") << x << fontOutside << "PDF/X-4 fonts embedded";

    const Breaking script = edited([](QPDF &p_Pdf) {
        QPDFObjectHandle action = QPDFObjectHandle::newDictionary();
        action.replaceKey("/S", QPDFObjectHandle::newName("/JavaScript"));
        action.replaceKey("/JS", QPDFObjectHandle::newString("app.alert(1)"));
        p_Pdf.getRoot().replaceKey("/OpenAction", action);
    });
    QTest::newRow("A: JavaScript on opening") << a << script << "6.6.1";
    QTest::newRow("X: JavaScript on opening") << x << script << "PDF/X-4 actions";

    QTest::newRow("A: metadata not XML") << a << edited([](QPDF &p_Pdf) {
        p_Pdf.getRoot().getKey("/Metadata").getDict().removeKey("/Subtype");
    }) << "6.6.2.1";
    QTest::newRow("X: no metadata")
        << x << edited([](QPDF &p_Pdf) { p_Pdf.getRoot().removeKey("/Metadata"); })
        << "PDF/X-4 metadata stream";

    const Breaking retitled = edited([](QPDF &p_Pdf) {
        p_Pdf.getTrailer().getKey("/Info").replaceKey("/Title",
                                                      QPDFObjectHandle::newString("Other"));
    });
    QTest::newRow("A: Info title unlike XMP") << a << retitled << "6.6.2.3.1";
    QTest::newRow("X: Info title unlike XMP") << x << retitled << "PDF/X-4 document information";
    QTest::newRow("A: Info date unlike XMP") << a << edited([](QPDF &p_Pdf) {
        p_Pdf.getTrailer().getKey("/Info").replaceKey(
            "/ModDate", QPDFObjectHandle::newString("D:20010101000000Z"));
    }) << "6.6.2.3.1";

    QTest::newRow("A: claims part 2")
        << a << xmpReplaced("<pdfaid:part>3<", "<pdfaid:part>2<") << "6.6.4";
    QTest::newRow("X: claims PDF/X-3")
        << x << xmpReplaced(">PDF/X-4<", ">PDF/X-3<") << "PDF/X-4 XMP identification";
    QTest::newRow("X: no VersionID") << x << xmpReplaced("<xmpMM:VersionID>1</xmpMM:VersionID>", "")
                                     << "PDF/X-4 XMP identification";
    QTest::newRow("X: trapping unknown") << x << edited([](QPDF &p_Pdf) {
        p_Pdf.getTrailer().getKey("/Info").replaceKey("/Trapped",
                                                      QPDFObjectHandle::newName("/Unknown"));
    }) << "PDF/X-4 /Trapped";

    const auto withoutKey = [](const char *p_Key) {
        return edited([p_Key](QPDF &p_Pdf) { attachment(p_Pdf).removeKey(p_Key); });
    };
    QTest::newRow("A: attachment without /UF") << a << withoutKey("/UF") << "6.8";
    QTest::newRow("A: attachment without /AFRelationship")
        << a << withoutKey("/AFRelationship") << "6.8";
    QTest::newRow("A: attachment not in /AF") << a << edited([](QPDF &p_Pdf) {
        p_Pdf.getRoot().replaceKey("/AF", QPDFObjectHandle::newArray());
    }) << "6.8";
    QTest::newRow("A: attachment without MIME type") << a << edited([](QPDF &p_Pdf) {
        attachment(p_Pdf).getKey("/EF").getKey("/F").getDict().removeKey("/Subtype");
    }) << "6.8";
    QTest::newRow("X: carries a file") << x << edited([](QPDF &p_Pdf) {
        auto stream = QPDFEFStreamObjectHelper::createEFStream(p_Pdf, std::string("x"));
        QPDFEmbeddedFileDocumentHelper(p_Pdf).replaceEmbeddedFile(
            "x", QPDFFileSpecObjectHelper::createFileSpec(p_Pdf, "x", stream));
    }) << "PDF/X-4 no embedded files";

    QTest::newRow("A: trim box beyond the page") << a << edited([](QPDF &p_Pdf) {
        page(p_Pdf).replaceKey("/TrimBox", rectangle(0, 0, 700, 900));
    }) << "ISO 32000-1 14.11.2";
    QTest::newRow("X: no trim box")
        << x << edited([](QPDF &p_Pdf) { page(p_Pdf).removeKey("/TrimBox"); })
        << "PDF/X-4 page boxes";
    QTest::newRow("X: bleed box inside the trim box") << x << edited([](QPDF &p_Pdf) {
        page(p_Pdf).replaceKey("/BleedBox", rectangle(20, 20, 500, 700));
    }) << "PDF/X-4 page boxes";
}

// Each rule fails on a file broken in its own way.
void TestPdfConformance::brokenPdfFailsItsRule()
{
    QFETCH(PdfClaim, claim);
    QFETCH(Breaking, breaking);
    QFETCH(QString, rule);
    const QByteArray good = coverPdf(claim, Fixtures + "/quadrants-orientation6.jpg");
    QVERIFY(conformanceFailures(good, claim).isEmpty());
    const QStringList failures = conformanceFailures(breaking(good), claim);
    bool found = false;
    for (const QString &failure : failures)
        found = found || failure.startsWith(rule);
    QVERIFY2(found, qPrintable(failures.join('\n')));
}

QTEST_MAIN(TestPdfConformance)
#include "tst_pdfconformance.moc"
