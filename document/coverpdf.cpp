#include "coverpdf.h"

#include "coverfile.h"
#include "deflated.h"
#include "pdfcolour.h"
#include "pdfdescription.h"
#include "sha256.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QImageReader>
#include <QList>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFEFStreamObjectHelper.hh>
#include <qpdf/QPDFEmbeddedFileDocumentHelper.hh>
#include <qpdf/QPDFFileSpecObjectHelper.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFPageObjectHelper.hh>
#include <qpdf/QPDFWriter.hh>
#include <qpdf/QUtil.hh>

#include <csetjmp>
#include <cstdio>
#include <exception>
#include <stdexcept>

#include <jpeglib.h>

namespace {
struct CoverPdfOutput
{
    Q_DECLARE_TR_FUNCTIONS(CoverPdfOutput)
};

// Unlike any image that the toolkit draws for a text.
const QSize StandInSize(3, 7);

struct JpegHeader
{
    bool valid = false;
    int width = 0;
    int height = 0;
    int components = 0;
    bool adobe = false;
    // Baseline or progressive Huffman JPEG of 8 bits, which every PDF viewer decodes.
    bool portable = false;
};

struct JpegErrorExit
{
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

void leaveJpeg(j_common_ptr p_Info)
{
    std::longjmp(reinterpret_cast<JpegErrorExit *>(p_Info->err)->jump, 1);
}

void keepJpegQuiet(j_common_ptr, int) {}

// The JPEG's header as libjpeg reads it; nothing of the image is decoded.
JpegHeader readJpegHeader(const QByteArray &p_Bytes)
{
    JpegHeader header;
    jpeg_decompress_struct info;
    JpegErrorExit error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = leaveJpeg;
    error.manager.emit_message = keepJpegQuiet;
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return JpegHeader();
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, reinterpret_cast<const unsigned char *>(p_Bytes.constData()),
                 static_cast<unsigned long>(p_Bytes.size()));
    if (jpeg_read_header(&info, TRUE) == JPEG_HEADER_OK) {
        header.valid = true;
        header.width = int(info.image_width);
        header.height = int(info.image_height);
        header.components = info.num_components;
        header.adobe = info.saw_Adobe_marker;
        header.portable =
            info.data_precision == 8 && !info.arith_code &&
            (info.num_components == 1 || info.num_components == 3 || info.num_components == 4);
    }
    jpeg_destroy_decompress(&info);
    return header;
}

// What turns an image of p_Size stored pixels upright, as the photo loader
// does for a stored orientation: mirror, flip, then a quarter turn.
QTransform uprightTransform(QSize p_Size, QImageIOHandler::Transformations p_Orientation)
{
    const double width = p_Size.width();
    const double height = p_Size.height();
    if (p_Orientation == QImageIOHandler::TransformationRotate270)
        return QTransform(0, -1, 1, 0, 0, width);
    QTransform transform;
    if (p_Orientation & QImageIOHandler::TransformationMirror)
        transform *= QTransform(-1, 0, 0, 1, width, 0);
    if (p_Orientation & QImageIOHandler::TransformationFlip)
        transform *= QTransform(1, 0, 0, -1, 0, height);
    if (p_Orientation & QImageIOHandler::TransformationRotate90)
        transform *= QTransform(0, 1, -1, 0, height, 0);
    return transform;
}

QImageIOHandler::Transformations storedOrientation(const QByteArray &p_Bytes)
{
    QBuffer buffer;
    buffer.setData(p_Bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer, "jpeg");
    return reader.transformation();
}

std::string toStdString(const QByteArray &p_Bytes)
{
    return std::string(p_Bytes.constData(), size_t(p_Bytes.size()));
}

QPDFObjectHandle box(double p_Left, double p_Bottom, double p_Right, double p_Top)
{
    constexpr int Places = 4;
    return QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
        QPDFObjectHandle::newReal(p_Left, Places), QPDFObjectHandle::newReal(p_Bottom, Places),
        QPDFObjectHandle::newReal(p_Right, Places), QPDFObjectHandle::newReal(p_Top, Places)});
}

// The toolkit draws from the top of a page of whole points; the page's top
// moves to the exact height, and the boxes are set to the exact sizes.
void setBoxes(QPDF &p_Pdf, QPDFPageObjectHelper &p_Page, const CoverPdfParts &p_Parts)
{
    const double drawnHeight = p_Page.getMediaBox().getArrayItem(3).getNumericValue();
    const double width = p_Parts.mediaPoints.width();
    const double height = p_Parts.mediaPoints.height();
    const std::string shift =
        "1 0 0 1 0 " + QUtil::double_to_string(height - drawnHeight, 4) + " cm\n";
    p_Page.addPageContents(p_Pdf.newStream(shift), true);

    QPDFObjectHandle page = p_Page.getObjectHandle();
    const QRectF trim = p_Parts.trimPoints;
    page.replaceKey("/MediaBox", box(0, 0, width, height));
    page.removeKey("/CropBox");
    // The trim box in the PDF's coordinates, which grow upward.
    page.replaceKey("/TrimBox",
                    box(trim.left(), height - trim.bottom(), trim.right(), height - trim.top()));
    if (p_Parts.bleed)
        page.replaceKey("/BleedBox", box(0, 0, width, height));
}

QPDFObjectHandle findStandIn(QPDFPageObjectHelper &p_Page)
{
    QPDFObjectHandle found;
    for (auto &image : p_Page.getImages()) {
        QPDFObjectHandle dict = image.second.getDict();
        if (dict.getKey("/Width").isInteger() &&
            dict.getKey("/Width").getIntValue() == StandInSize.width() &&
            dict.getKey("/Height").isInteger() &&
            dict.getKey("/Height").getIntValue() == StandInSize.height()) {
            if (found.isInitialized())
                return QPDFObjectHandle();
            found = image.second;
        }
    }
    return found;
}

void putPhoto(QPDF &p_Pdf, QPDFObjectHandle &p_Image, const PdfPhoto &p_Photo)
{
    QPDFObjectHandle dict = p_Image.getDict();
    for (const char *key : {"/SMask", "/Mask", "/Decode", "/DecodeParms", "/ImageMask"})
        dict.removeKey(key);
    dict.replaceKey("/Width", QPDFObjectHandle::newInteger(p_Photo.size.width()));
    dict.replaceKey("/Height", QPDFObjectHandle::newInteger(p_Photo.size.height()));
    dict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    if (!p_Photo.jpeg.isEmpty()) {
        const char *space = p_Photo.components == 1   ? "/DeviceGray"
                            : p_Photo.components == 4 ? "/DeviceCMYK"
                                                      : "/DeviceRGB";
        dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName(space));
        // Adobe's CMYK JPEGs hold their inks inverted.
        if (p_Photo.invertedCmyk) {
            std::vector<QPDFObjectHandle> decode;
            for (int ink = 0; ink < 4; ++ink) {
                decode.push_back(QPDFObjectHandle::newInteger(1));
                decode.push_back(QPDFObjectHandle::newInteger(0));
            }
            dict.replaceKey("/Decode", QPDFObjectHandle::newArray(decode));
        }
        // Handed to the writer when it writes the stream, with no copy before.
        const QByteArray &jpeg = p_Photo.jpeg;
        p_Image.replaceStreamData(
            [&jpeg](Pipeline *p_Pipeline) {
                p_Pipeline->write(reinterpret_cast<const unsigned char *>(jpeg.constData()),
                                  size_t(jpeg.size()));
                p_Pipeline->finish();
            },
            QPDFObjectHandle::newName("/DCTDecode"), QPDFObjectHandle::newNull());
        return;
    }

    // Exact pixels, deflated when the file is written; a photo with
    // transparency keeps it as a soft mask over the page's white.
    const QImage &pixels = p_Photo.pixels;
    const QImage rgb = pixels.convertToFormat(QImage::Format_RGB888);
    std::string colour;
    colour.reserve(size_t(rgb.width()) * size_t(rgb.height()) * 3);
    for (int y = 0; y < rgb.height(); ++y)
        colour.append(reinterpret_cast<const char *>(rgb.constScanLine(y)),
                      size_t(rgb.width()) * 3);
    dict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceRGB"));
    p_Image.replaceStreamData(deflated(colour), QPDFObjectHandle::newName("/FlateDecode"),
                              QPDFObjectHandle::newNull());
    if (!pixels.hasAlphaChannel())
        return;
    const QImage alpha = pixels.convertToFormat(QImage::Format_Alpha8);
    std::string coverage;
    coverage.reserve(size_t(alpha.width()) * size_t(alpha.height()));
    for (int y = 0; y < alpha.height(); ++y)
        coverage.append(reinterpret_cast<const char *>(alpha.constScanLine(y)),
                        size_t(alpha.width()));
    QPDFObjectHandle mask = p_Pdf.newStream(deflated(coverage));
    QPDFObjectHandle maskDict = mask.getDict();
    maskDict.replaceKey("/Filter", QPDFObjectHandle::newName("/FlateDecode"));
    maskDict.replaceKey("/Type", QPDFObjectHandle::newName("/XObject"));
    maskDict.replaceKey("/Subtype", QPDFObjectHandle::newName("/Image"));
    maskDict.replaceKey("/Width", QPDFObjectHandle::newInteger(alpha.width()));
    maskDict.replaceKey("/Height", QPDFObjectHandle::newInteger(alpha.height()));
    maskDict.replaceKey("/ColorSpace", QPDFObjectHandle::newName("/DeviceGray"));
    maskDict.replaceKey("/BitsPerComponent", QPDFObjectHandle::newInteger(8));
    dict.replaceKey("/SMask", mask);
}

// The cover file as "cover.quillbay", in the embedded files and, as the
// source the page was made from, in the document's associated files. A
// cover file that leaves its photo to the page names the page's image.
void attachCover(QPDF &p_Pdf, const QByteArray &p_CoverFile, QPDFObjectHandle p_PhotoImage,
                 const QByteArray &p_Photo)
{
    const std::string name = CoverAttachmentName.toStdString();
    auto stream = QPDFEFStreamObjectHelper::createEFStream(p_Pdf, toStdString(p_CoverFile));
    stream.setSubtype(CoverMimeType.toStdString());
    const std::string now = QUtil::qpdf_time_to_pdf_time(QUtil::get_current_qpdf_time());
    stream.setCreationDate(now).setModDate(now);
    auto fileSpec = QPDFFileSpecObjectHelper::createFileSpec(p_Pdf, name, stream);
    if (p_PhotoImage.isInitialized()) {
        QPDFObjectHandle link = QPDFObjectHandle::newDictionary();
        link.replaceKey("/Image", p_PhotoImage);
        link.replaceKey("/Size", QPDFObjectHandle::newInteger(p_Photo.size()));
        link.replaceKey("/SHA256", QPDFObjectHandle::newString(toStdString(sha256Hex(p_Photo))));
        stream.getObjectHandle().getDict().replaceKey(CoverPhotoKey, link);
        fileSpec.setDescription("The Quillbay cover this page was made from; its photo is the "
                                "image on the page");
    } else {
        fileSpec.setDescription("The Quillbay cover this page was made from");
    }
    QPDFObjectHandle entry = fileSpec.getObjectHandle();
    entry.replaceKey("/AFRelationship", QPDFObjectHandle::newName("/Source"));
    QPDFEmbeddedFileDocumentHelper(p_Pdf).replaceEmbeddedFile(name, fileSpec);
    p_Pdf.getRoot().replaceKey("/AF", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                          p_Pdf.makeIndirectObject(entry)}));
}

// Passes the file on to its device as qpdf writes it, hashing it on the way
// and noting where the checksum's placeholder goes, so that the file is
// never held whole in memory.
class SigningSink : public Pipeline
{
public:
    explicit SigningSink(QIODevice &p_Target)
        : Pipeline("PDF", nullptr), m_Target(p_Target), m_Placeholder(fileChecksumPlaceholder())
    {
    }

    void write(unsigned char const *p_Data, size_t p_Length) override
    {
        const char *data = reinterpret_cast<const char *>(p_Data);
        if (m_Target.write(data, qint64(p_Length)) != qint64(p_Length)) {
            m_WriteFailed = true;
            throw std::runtime_error("the file could not be written");
        }
        m_Hash.addData(data, qint64(p_Length));
        const QByteArray piece = QByteArray::fromRawData(data, int(p_Length));
        // Placeholders starting in the end kept from the pieces before, then in this one.
        const QByteArray seam = m_Tail + piece.left(m_Placeholder.size() - 1);
        for (int at = seam.indexOf(m_Placeholder); at >= 0 && at < m_Tail.size();
             at = seam.indexOf(m_Placeholder, at + 1))
            m_Placeholders.append(m_Written - m_Tail.size() + at);
        for (int at = piece.indexOf(m_Placeholder); at >= 0;
             at = piece.indexOf(m_Placeholder, at + 1))
            m_Placeholders.append(m_Written + at);
        m_Tail = (m_Tail + piece.right(m_Placeholder.size() - 1)).right(m_Placeholder.size() - 1);
        m_Written += qint64(p_Length);
    }
    void finish() override {}

    bool writeFailed() const { return m_WriteFailed; }

    // The file's own checksum where the one placeholder was written.
    bool sign()
    {
        if (m_Placeholders.size() != 1)
            return false;
        const QByteArray value =
            QByteArray::number(m_Written).rightJustified(20, '0') + ' ' + m_Hash.hexResult();
        const qint64 end = m_Target.pos();
        if (!m_Target.seek(m_Placeholders.front()) || m_Target.write(value) != value.size() ||
            !m_Target.seek(end)) {
            m_WriteFailed = true;
            return false;
        }
        return true;
    }

private:
    QIODevice &m_Target;
    const QByteArray m_Placeholder;
    Sha256 m_Hash;
    QByteArray m_Tail;
    QList<qint64> m_Placeholders;
    qint64 m_Written = 0;
    bool m_WriteFailed = false;
};

void addChecksumPlaceholder(QPDF &p_Pdf)
{
    QPDFObjectHandle trailer = p_Pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = p_Pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    info.replaceKey(FileChecksumKey,
                    QPDFObjectHandle::newString(toStdString(fileChecksumPlaceholder())));
}
} // namespace

QByteArray fileChecksumPlaceholder()
{
    return QByteArray(20, '0') + ' ' + QByteArray(64, '0');
}

PhotoBytes coverPhotoBytes(const CoverPdfParts &p_Parts)
{
    return p_Parts.hasPhoto && !p_Parts.photo.jpeg.isEmpty() ? PhotoBytes::Outside
                                                             : PhotoBytes::Inside;
}

QImage photoStandIn()
{
    QImage standIn(StandInSize, QImage::Format_RGB32);
    standIn.fill(Qt::gray);
    return standIn;
}

PdfPhoto pdfPhoto(const QByteArray &p_Bytes, const std::function<QImage()> &p_Upright)
{
    PdfPhoto photo;
    const JpegHeader header =
        p_Bytes.startsWith("\xFF\xD8\xFF") ? readJpegHeader(p_Bytes) : JpegHeader();
    if (header.valid && header.portable) {
        photo.jpeg = p_Bytes;
        photo.components = header.components;
        photo.invertedCmyk = header.components == 4 && header.adobe;
        photo.size = QSize(header.width, header.height);
        photo.upright = uprightTransform(photo.size, storedOrientation(p_Bytes));
        return photo;
    }
    photo.pixels = p_Upright();
    photo.size = photo.pixels.size();
    return photo;
}

QString finishCoverPdf(const CoverPdfParts &p_Parts, QIODevice &p_Target)
{
    SigningSink sink(p_Target);
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("cover", p_Parts.page.constData(), size_t(p_Parts.page.size()));
        std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
        if (pages.size() != 1)
            return CoverPdfOutput::tr("The page was not drawn.");
        QPDFPageObjectHelper &page = pages.front();
        QPDFObjectHandle image;
        if (p_Parts.hasPhoto) {
            image = findStandIn(page);
            if (!image.isInitialized() || !image.isIndirect())
                return CoverPdfOutput::tr("The photo was not drawn.");
            putPhoto(pdf, image, p_Parts.photo);
        }
        setBoxes(pdf, page, p_Parts);
        const PdfStandard standard = p_Parts.bleed ? PdfStandard::X4 : PdfStandard::A3b;
        if (standard == PdfStandard::A3b) {
            const bool photoOutside = coverPhotoBytes(p_Parts) == PhotoBytes::Outside;
            attachCover(pdf, p_Parts.coverFile, photoOutside ? image : QPDFObjectHandle(),
                        p_Parts.photo.jpeg);
        }
        defineColours(pdf, page, image, standard);
        describePdf(pdf, describeCoverPdf(standard, p_Parts.title));
        addChecksumPlaceholder(pdf);

        QPDFWriter writer(pdf);
        writer.setOutputPipeline(&sink);
        // Every stream as it is: the toolkit compressed the page's, the
        // photo is compressed, and the cover file is a ZIP already.
        writer.setDecodeLevel(qpdf_dl_none);
        writer.setCompressStreams(false);
        writer.setObjectStreamMode(qpdf_o_disable);
        // PDF/A-3 is made on PDF 1.7 (associated files, Unicode file names),
        // PDF/X-4 on PDF 1.6.
        writer.setMinimumPDFVersion(standard == PdfStandard::A3b ? "1.7" : "1.6");
        writer.write();
        if (sink.sign())
            return {};
    } catch (const std::exception &p_Error) {
        if (!sink.writeFailed())
            return CoverPdfOutput::tr("The PDF could not be put together: %1")
                .arg(QString::fromStdString(p_Error.what()));
    }
    if (sink.writeFailed())
        return p_Target.errorString();
    return CoverPdfOutput::tr("The PDF could not be put together.");
}
