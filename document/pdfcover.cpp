#include "pdfcover.h"

#include "cappedsink.h"
#include "coverpdf.h"
#include "filebytes.h"
#include "sha256.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QLocale>

#include <qpdf/Pipeline.hh>
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>

#include <exception>
#include <set>
#include <stdexcept>
#include <vector>

namespace {
struct PdfCover
{
    Q_DECLARE_TR_FUNCTIONS(PdfCover)
};

CoverPdf refused(const QString &p_Reason, const QString &p_Details = {})
{
    return {{{}, p_Reason}, PdfOrigin::Quillbay, p_Details};
}

QString megabytes(qint64 p_Bytes)
{
    return QLocale().toString(double(p_Bytes) / (1024.0 * 1024.0), 'f', 1);
}

// The cover's file stream of a /Filespec dictionary named cover.quillbay.
// p_Damaged tells a stream that is there but cannot be read (qpdf reads a
// stream whose /Length is wrong, or an object missing from the table, as
// null) from one that was never attached.
QPDFObjectHandle embeddedStream(QPDFObjectHandle p_FileSpec, bool &p_Damaged)
{
    p_Damaged = false;
    if (!p_FileSpec.isDictionary())
        return QPDFObjectHandle();
    QPDFObjectHandle files = p_FileSpec.getKey("/EF");
    if (!files.isDictionary())
        return QPDFObjectHandle();
    for (const char *key : {"/UF", "/F"}) {
        QPDFObjectHandle stream = files.getKey(key);
        if (stream.isStream())
            return stream;
        if (stream.isIndirect() && stream.isNull())
            p_Damaged = true;
    }
    return QPDFObjectHandle();
}

bool namesCover(QPDFObjectHandle p_FileSpec)
{
    const std::string name = CoverAttachmentName.toStdString();
    for (const char *key : {"/UF", "/F"}) {
        QPDFObjectHandle value = p_FileSpec.getKey(key);
        if (value.isString() && value.getUTF8Value() == name)
            return true;
    }
    return false;
}

// What the document lists as its cover, in the names tree of its embedded
// files and in its associated files; every stream counted once.
struct Listing
{
    std::set<QPDFObjGen> named;
    std::set<QPDFObjGen> associated;
    QString error;
};

void addStream(std::set<QPDFObjGen> &p_Streams, QPDFObjectHandle p_FileSpec, QString &p_Error)
{
    bool damaged = false;
    QPDFObjectHandle stream = embeddedStream(p_FileSpec, damaged);
    if (stream.isInitialized())
        p_Streams.insert(stream.getObjGen());
    else if (p_Error.isEmpty() && damaged)
        p_Error =
            PdfCover::tr("Its cover is attached, but the attachment is damaged: the PDF does not "
                         "hold it where it says it does, so it cannot be read.");
    else if (p_Error.isEmpty())
        p_Error = PdfCover::tr("Its cover is named, but no file is attached under that name.");
}

// A node seen before is passed over, so that a loop hides no sibling.
void walkNames(QPDFObjectHandle p_Node, int p_Depth, std::set<QPDFObjGen> &p_Seen, int &p_Entries,
               Listing &p_Listing)
{
    if (!p_Listing.error.isEmpty() || !p_Node.isDictionary())
        return;
    if (p_Node.isIndirect() && !p_Seen.insert(p_Node.getObjGen()).second)
        return;
    if (p_Depth > MaxNamesTreeDepth) {
        p_Listing.error =
            PdfCover::tr("Its list of attached files is nested more than %1 levels deep.")
                .arg(MaxNamesTreeDepth);
        return;
    }
    const std::string coverName = CoverAttachmentName.toStdString();
    QPDFObjectHandle names = p_Node.getKey("/Names");
    if (names.isArray()) {
        const int count = names.getArrayNItems();
        for (int index = 0; index + 1 < count && p_Listing.error.isEmpty(); index += 2) {
            if (++p_Entries > MaxAttachmentEntries) {
                p_Listing.error =
                    PdfCover::tr("It has more than %1 attached files; a PDF that Quillbay "
                                 "wrote has one.")
                        .arg(MaxAttachmentEntries);
                return;
            }
            QPDFObjectHandle key = names.getArrayItem(index);
            if (key.isString() && key.getUTF8Value() == coverName)
                addStream(p_Listing.named, names.getArrayItem(index + 1), p_Listing.error);
        }
    }
    QPDFObjectHandle kids = p_Node.getKey("/Kids");
    if (kids.isArray()) {
        const int count = kids.getArrayNItems();
        for (int index = 0; index < count && p_Listing.error.isEmpty(); ++index) {
            if (++p_Entries > MaxAttachmentEntries) {
                p_Listing.error =
                    PdfCover::tr("It has more than %1 attached files; a PDF that Quillbay "
                                 "wrote has one.")
                        .arg(MaxAttachmentEntries);
                return;
            }
            walkNames(kids.getArrayItem(index), p_Depth + 1, p_Seen, p_Entries, p_Listing);
        }
    }
}

Listing listCovers(QPDF &p_Pdf)
{
    Listing listing;
    QPDFObjectHandle root = p_Pdf.getRoot();
    QPDFObjectHandle names = root.getKey("/Names");
    if (names.isDictionary()) {
        std::set<QPDFObjGen> seen;
        int entries = 0;
        walkNames(names.getKey("/EmbeddedFiles"), 0, seen, entries, listing);
    }
    QPDFObjectHandle associated = root.getKey("/AF");
    if (associated.isArray() && listing.error.isEmpty()) {
        const int count = associated.getArrayNItems();
        if (count > MaxAttachmentEntries)
            listing.error =
                PdfCover::tr("It has more than %1 associated files; a PDF that Quillbay "
                             "wrote has one.")
                    .arg(MaxAttachmentEntries);
        for (int index = 0; index < count && listing.error.isEmpty(); ++index) {
            QPDFObjectHandle entry = associated.getArrayItem(index);
            if (entry.isDictionary() && namesCover(entry))
                addStream(listing.associated, entry, listing.error);
        }
    }
    return listing;
}

// The one stream both lists agree on, or the reason there is none.
QString pickCover(const Listing &p_Listing, QPDFObjGen &p_Cover)
{
    if (!p_Listing.error.isEmpty())
        return p_Listing.error;
    if (p_Listing.named.empty() && p_Listing.associated.empty())
        return PdfCover::tr(
            "It holds no Quillbay cover: it is a PDF that Quillbay did not write, or "
            "one that lost its attached cover.");
    if (p_Listing.named.size() > 1 || p_Listing.associated.size() > 1)
        return PdfCover::tr("It holds two different covers named “%1”; Quillbay cannot tell which "
                            "one is the cover of this page.")
            .arg(CoverAttachmentName);
    if (!p_Listing.named.empty() && !p_Listing.associated.empty() &&
        p_Listing.named != p_Listing.associated)
        return PdfCover::tr(
            "Its list of attached files and its list of associated files name "
            "different covers; Quillbay cannot tell which one is the cover of this page.");
    p_Cover = p_Listing.named.empty() ? *p_Listing.associated.begin() : *p_Listing.named.begin();
    return {};
}

// The stream's bytes, when they are stored plainly or deflated once, with
// nothing that could make them grow beyond a cover file's size unnoticed.
QString unpackCover(QPDFObjectHandle p_Stream, QByteArray &p_Bytes)
{
    QPDFObjectHandle dict = p_Stream.getDict();
    QPDFObjectHandle filter = dict.getKey("/Filter");
    const bool deflated = filter.isNameAndEquals("/FlateDecode") ||
                          (filter.isArray() && filter.getArrayNItems() == 1 &&
                           filter.getArrayItem(0).isNameAndEquals("/FlateDecode"));
    if (!(filter.isNull() || deflated) || !dict.getKey("/DecodeParms").isNull())
        return PdfCover::tr(
            "Its cover is stored in a way that a PDF from Quillbay never uses; it was "
            "not unpacked.");
    CappedSink sink(MaxCoverFileBytes);
    bool succeeded = false;
    try {
        succeeded = p_Stream.pipeStreamData(&sink, nullptr, 0, qpdf_dl_generalized, true);
    } catch (const std::exception &) {
        succeeded = false;
    }
    if (sink.overflowed())
        return PdfCover::tr(
                   "Its cover would unpack to more than a cover file can be (at most %1 MB); "
                   "it was not unpacked.")
            .arg(megabytes(MaxCoverFileBytes));
    if (!succeeded)
        return PdfCover::tr("Its cover is damaged and cannot be unpacked.");
    p_Bytes = sink.take();
    return {};
}

// The photo that the cover leaves to the page (see CoverPhotoKey), when its
// stream names one: the image's bytes as stored, unpacked by nothing, which
// must be the photo that the cover was written with, to the byte.
QString outsidePhoto(QPDFObjectHandle p_CoverStream, QByteArray &p_Photo)
{
    QPDFObjectHandle link = p_CoverStream.getDict().getKey(CoverPhotoKey);
    if (link.isNull())
        return {};
    QPDFObjectHandle image =
        link.isDictionary() ? link.getKey("/Image") : QPDFObjectHandle::newNull();
    QPDFObjectHandle size =
        link.isDictionary() ? link.getKey("/Size") : QPDFObjectHandle::newNull();
    QPDFObjectHandle hash =
        link.isDictionary() ? link.getKey("/SHA256") : QPDFObjectHandle::newNull();
    if (!image.isStream() || !size.isInteger() || size.getIntValue() <= 0 ||
        size.getIntValue() > MaxPhotoEntryBytes || !hash.isString())
        return PdfCover::tr(
            "Its cover's photo is on its page, but the cover names the page's image in "
            "a way that a PDF from Quillbay never does.");
    CappedSink sink(size.getIntValue());
    bool succeeded = false;
    try {
        succeeded = image.pipeStreamData(&sink, nullptr, 0, qpdf_dl_none, true);
    } catch (const std::exception &) {
        succeeded = false;
    }
    p_Photo = sink.take();
    if (!succeeded || p_Photo.size() != size.getIntValue() ||
        sha256Hex(p_Photo) != QByteArray::fromStdString(hash.getStringValue())) {
        p_Photo.clear();
        return PdfCover::tr(
            "The photo on its page is no longer the photo that its cover was saved with: "
            "the PDF was changed after Quillbay wrote it, and the cover cannot be opened "
            "with its photo.");
    }
    return {};
}

// Whether the bytes are no longer those that Quillbay wrote, by the checksum
// p_Stored that it left in them.
bool changedSinceWritten(QPDFObjectHandle p_Stored, const QByteArray &p_Data)
{
    if (!p_Stored.isString())
        return true;
    const QByteArray placeholder = fileChecksumPlaceholder();
    const std::string text = p_Stored.getStringValue();
    const QByteArray stored(text.data(), int(text.size()));
    bool isNumber = false;
    const qint64 length = stored.left(20).toLongLong(&isNumber);
    if (stored.size() != placeholder.size() || !isNumber || length != p_Data.size())
        return true;
    const int at = p_Data.indexOf(stored);
    if (at < 0)
        return true;
    Sha256 hash;
    hash.addData(p_Data.constData(), at);
    hash.addData(placeholder);
    const int after = at + stored.size();
    hash.addData(p_Data.constData() + after, p_Data.size() - after);
    return hash.hexResult() != stored.mid(21);
}

// Whether Quillbay wrote the PDF, and whether the bytes are still those it
// wrote: see FileChecksumKey, which only Quillbay writes.
PdfOrigin originOf(QPDF &p_Pdf, const QByteArray &p_Data)
{
    QPDFObjectHandle info = p_Pdf.getTrailer().getKey("/Info");
    QPDFObjectHandle value =
        info.isDictionary() ? info.getKey(FileChecksumKey) : QPDFObjectHandle::newNull();
    if (value.isNull())
        return PdfOrigin::Foreign;
    return changedSinceWritten(value, p_Data) ? PdfOrigin::Changed : PdfOrigin::Quillbay;
}

// What is wrong with a file that qpdf could not parse, in plain words; its
// own words go to the details.
CoverPdf unreadable(const QByteArray &p_Data, qpdf_error_code_e p_Code, const std::string &p_Detail)
{
    QString reason;
    if (p_Code == qpdf_e_password)
        reason =
            PdfCover::tr("It is encrypted: it is locked with a password, and Quillbay cannot open "
                         "an encrypted PDF.");
    else if (!p_Data.right(1024).contains("%%EOF"))
        reason =
            PdfCover::tr("It is cut short: the end of the PDF is missing, as when a download or a "
                         "copy stops early. Quillbay cannot find the cover in it.");
    else
        reason =
            PdfCover::tr("It is damaged: the PDF's inner structure is broken, so Quillbay cannot "
                         "find its way to the cover in it.");
    return refused(reason, QString::fromStdString(p_Detail));
}
} // namespace

CoverPdf parseCoverPdf(const QByteArray &p_Data)
{
    if (p_Data.isEmpty())
        return refused(PdfCover::tr("The file is empty."));
    if (p_Data.size() > MaxCoverPdfBytes)
        return refused(
            PdfCover::tr("It is %1 MB, more than a PDF of a cover can be (at most %2 MB).")
                .arg(megabytes(p_Data.size()), megabytes(MaxCoverPdfBytes)));
    if (!startsAsPdf(p_Data))
        return refused(PdfCover::tr("It is not a PDF file."));
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A PDF that needs its table of objects rebuilt is refused, not
        // scanned whole: neither Quillbay nor an update by another tool
        // leaves one like that.
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("PDF", p_Data.constData(), size_t(p_Data.size()));
        if (pdf.isEncrypted())
            return refused(
                PdfCover::tr("It is encrypted, and Quillbay cannot open an encrypted PDF; a "
                             "PDF that Quillbay wrote never is."));
        if (pdf.getXRefTable().size() > size_t(MaxCoverPdfObjects))
            return refused(
                PdfCover::tr("It has more than %1 objects; a PDF that Quillbay wrote has a "
                             "few dozen.")
                    .arg(MaxCoverPdfObjects));
        QPDFObjGen coverStream;
        const Listing listing = listCovers(pdf);
        // Quillbay's PDF for print is PDF/X-4, which carries no other file.
        if (listing.error.isEmpty() && listing.named.empty() && listing.associated.empty() &&
            originOf(pdf, p_Data) != PdfOrigin::Foreign &&
            pdf.getTrailer().getKey("/Info").getKey("/GTS_PDFXVersion").isString())
            return refused(PdfCover::tr(
                "It is a PDF for print, which Quillbay writes without its cover: it prints, "
                "but does not open as a cover. Open the cover file or the PDF saved as "
                "\"PDF\" instead."));
        QString error = pickCover(listing, coverStream);
        if (!error.isEmpty())
            return refused(error);
        QByteArray coverFile;
        error = unpackCover(pdf.getObject(coverStream), coverFile);
        if (!error.isEmpty())
            return refused(error);
        QByteArray photo;
        error = outsidePhoto(pdf.getObject(coverStream), photo);
        if (!error.isEmpty())
            return refused(error);
        CoverPdf cover{parseCoverFile(coverFile, photo), originOf(pdf, p_Data), {}};
        if (!cover.cover.error.isEmpty())
            cover.cover.error =
                PdfCover::tr("Its cover inside is not a cover Quillbay can open. %1")
                    .arg(cover.cover.error);
        return cover;
    } catch (const QPDFExc &p_Error) {
        return unreadable(p_Data, p_Error.getErrorCode(), p_Error.what());
    } catch (const std::exception &p_Error) {
        return unreadable(p_Data, qpdf_e_damaged_pdf, p_Error.what());
    }
}

CoverPdf readCoverPdf(const QString &p_FileName)
{
    const FileBytes file = readFileBytes(p_FileName, MaxCoverPdfBytes);
    switch (file.fault) {
    case FileBytes::None:
        return parseCoverPdf(file.bytes);
    case FileBytes::Missing:
        return refused(PdfCover::tr("The file does not exist."));
    case FileBytes::Folder:
        return refused(PdfCover::tr("It is a folder, not a PDF file."));
    case FileBytes::NotRegular:
        return refused(PdfCover::tr("It is not a regular file but a device, a pipe or a socket."));
    case FileBytes::TooLarge:
        return refused(
            PdfCover::tr("It is %1 MB, more than a PDF of a cover can be (at most %2 MB).")
                .arg(megabytes(QFileInfo(p_FileName).size()), megabytes(MaxCoverPdfBytes)));
    case FileBytes::Unreadable:
        break;
    }
    return refused(PdfCover::tr("It cannot be read."));
}
