#include "pdfcover.h"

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
QString tr(const char *p_Text)
{
    return QCoreApplication::translate("PdfCover", p_Text);
}

CoverPdf refused(const QString &p_Reason)
{
    return {{{}, p_Reason}, false};
}

QString megabytes(qint64 p_Bytes)
{
    return QLocale().toString(double(p_Bytes) / (1024.0 * 1024.0), 'f', 1);
}

// Collects a stream's bytes, and gives up past p_Limit of them.
class CappedSink : public Pipeline
{
public:
    explicit CappedSink(qint64 p_Limit) : Pipeline("capped", nullptr), m_Limit(p_Limit) {}
    void write(unsigned char const *p_Data, size_t p_Length) override
    {
        if (qint64(m_Bytes.size()) + qint64(p_Length) > m_Limit) {
            m_Overflow = true;
            throw std::length_error("the stream is longer than it may be");
        }
        m_Bytes.append(reinterpret_cast<const char *>(p_Data), int(p_Length));
    }
    void finish() override {}

    QByteArray m_Bytes;
    bool m_Overflow = false;

private:
    qint64 m_Limit;
};

// The cover's file stream of a /Filespec dictionary named cover.quillbay.
QPDFObjectHandle embeddedStream(QPDFObjectHandle p_FileSpec)
{
    if (!p_FileSpec.isDictionary())
        return QPDFObjectHandle();
    QPDFObjectHandle files = p_FileSpec.getKey("/EF");
    if (!files.isDictionary())
        return QPDFObjectHandle();
    for (const char *key : {"/UF", "/F"}) {
        QPDFObjectHandle stream = files.getKey(key);
        if (stream.isStream())
            return stream;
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
    QPDFObjectHandle stream = embeddedStream(p_FileSpec);
    if (stream.isInitialized())
        p_Streams.insert(stream.getObjGen());
    else if (p_Error.isEmpty())
        p_Error = tr("Its cover is named, but no file is attached under that name.");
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
        p_Listing.error = tr("Its list of attached files is nested more than %1 levels deep.")
                              .arg(MaxNamesTreeDepth);
        return;
    }
    const std::string coverName = CoverAttachmentName.toStdString();
    QPDFObjectHandle names = p_Node.getKey("/Names");
    if (names.isArray()) {
        const int count = names.getArrayNItems();
        for (int index = 0; index + 1 < count && p_Listing.error.isEmpty(); index += 2) {
            if (++p_Entries > MaxAttachmentEntries) {
                p_Listing.error = tr("It has more than %1 attached files; a PDF that Quillbay "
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
                p_Listing.error = tr("It has more than %1 attached files; a PDF that Quillbay "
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
            listing.error = tr("It has more than %1 associated files; a PDF that Quillbay "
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
        return tr("It holds no Quillbay cover: it is a PDF that Quillbay did not write, or "
                  "one that lost its attached cover.");
    if (p_Listing.named.size() > 1 || p_Listing.associated.size() > 1)
        return tr("It holds two different covers named “%1”; Quillbay cannot tell which "
                  "one is the cover of this page.")
            .arg(CoverAttachmentName);
    if (!p_Listing.named.empty() && !p_Listing.associated.empty() &&
        p_Listing.named != p_Listing.associated)
        return tr("Its list of attached files and its list of associated files name "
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
        return tr("Its cover is stored in a way that a PDF from Quillbay never uses; it was "
                  "not unpacked.");
    CappedSink sink(MaxCoverFileBytes);
    bool succeeded = false;
    try {
        succeeded = p_Stream.pipeStreamData(&sink, nullptr, 0, qpdf_dl_generalized, true);
    } catch (const std::exception &) {
        succeeded = false;
    }
    if (sink.m_Overflow)
        return tr("Its cover would unpack to more than a cover file can be (at most %1 MB); "
                  "it was not unpacked.")
            .arg(megabytes(MaxCoverFileBytes));
    if (!succeeded)
        return tr("Its cover is damaged and cannot be unpacked.");
    p_Bytes = sink.m_Bytes;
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
        return tr("Its cover's photo is on its page, but the cover names the page's image in "
                  "a way that a PDF from Quillbay never does.");
    CappedSink sink(size.getIntValue());
    bool succeeded = false;
    try {
        succeeded = image.pipeStreamData(&sink, nullptr, 0, qpdf_dl_none, true);
    } catch (const std::exception &) {
        succeeded = false;
    }
    if (!succeeded || sink.m_Bytes.size() != size.getIntValue() ||
        sha256Hex(sink.m_Bytes) != QByteArray::fromStdString(hash.getStringValue()))
        return tr("The photo on its page is no longer the photo that its cover was saved with: "
                  "the PDF was changed after Quillbay wrote it, and the cover cannot be opened "
                  "with its photo.");
    p_Photo = sink.m_Bytes;
    return {};
}

// Whether the bytes are no longer those that Quillbay wrote: see FileChecksumKey.
bool changedSinceWritten(QPDF &p_Pdf, const QByteArray &p_Data)
{
    QPDFObjectHandle info = p_Pdf.getTrailer().getKey("/Info");
    QPDFObjectHandle value =
        info.isDictionary() ? info.getKey(FileChecksumKey) : QPDFObjectHandle::newNull();
    const QByteArray placeholder = fileChecksumPlaceholder();
    if (!value.isString())
        return true;
    const std::string text = value.getStringValue();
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

QString damaged(const QString &p_Detail)
{
    return tr("It is not a readable PDF (%1).").arg(p_Detail);
}
} // namespace

CoverPdf parseCoverPdf(const QByteArray &p_Data)
{
    if (p_Data.isEmpty())
        return refused(tr("The file is empty."));
    if (p_Data.size() > MaxCoverPdfBytes)
        return refused(tr("It is %1 MB, more than a PDF of a cover can be (at most %2 MB).")
                           .arg(megabytes(p_Data.size()), megabytes(MaxCoverPdfBytes)));
    if (!p_Data.left(1024).contains("%PDF-"))
        return refused(tr("It is not a PDF file."));
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        // A PDF that needs its table of objects rebuilt is refused, not
        // scanned whole: neither Quillbay nor an update by another tool
        // leaves one like that.
        pdf.setAttemptRecovery(false);
        pdf.processMemoryFile("PDF", p_Data.constData(), size_t(p_Data.size()));
        if (pdf.isEncrypted())
            return refused(tr("It is encrypted; a PDF that Quillbay wrote never is."));
        if (pdf.getXRefTable().size() > size_t(MaxCoverPdfObjects))
            return refused(tr("It has more than %1 objects; a PDF that Quillbay wrote has a "
                              "few dozen.")
                               .arg(MaxCoverPdfObjects));
        QPDFObjGen coverStream;
        QString error = pickCover(listCovers(pdf), coverStream);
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
        CoverPdf cover{parseCoverFile(coverFile, photo), changedSinceWritten(pdf, p_Data)};
        if (!cover.cover.error.isEmpty())
            cover.cover.error =
                tr("Its cover inside is not a cover Quillbay can open. %1").arg(cover.cover.error);
        return cover;
    } catch (const QPDFExc &p_Error) {
        return refused(damaged(QString::fromStdString(p_Error.getMessageDetail())));
    } catch (const std::exception &p_Error) {
        return refused(damaged(QString::fromStdString(p_Error.what())));
    }
}

CoverPdf readCoverPdf(const QString &p_FileName)
{
    const FileBytes file = readFileBytes(p_FileName, MaxCoverPdfBytes);
    switch (file.fault) {
    case FileBytes::None:
        return parseCoverPdf(file.bytes);
    case FileBytes::Missing:
        return refused(tr("The file does not exist."));
    case FileBytes::Folder:
        return refused(tr("It is a folder, not a PDF file."));
    case FileBytes::NotRegular:
        return refused(tr("It is not a regular file but a device, a pipe or a socket."));
    case FileBytes::TooLarge:
        return refused(
            tr("It is %1 MB, more than a PDF of a cover can be (at most %2 MB).")
                .arg(megabytes(QFileInfo(p_FileName).size()), megabytes(MaxCoverPdfBytes)));
    case FileBytes::Unreadable:
        break;
    }
    return refused(tr("It cannot be read."));
}
