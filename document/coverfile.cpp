#include "coverfile.h"

#include "coverjson.h"
#include "filebytes.h"
#include "storedentry.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QFileInfo>
#include <QImageReader>
#include <QLocale>
#include <QRegularExpression>
#include <QSaveFile>
#include <QtEndian>

#include <zip.h>

#include <cerrno>
#include <memory>

namespace {
struct CoverFiles
{
    Q_DECLARE_TR_FUNCTIONS(CoverFiles)
};

const char MimetypeEntry[] = "mimetype";
const char DescriptionEntry[] = "cover.json";

// Where the ZIP local file header of the first entry keeps what the file
// type is recognised by; with no extra field the name is at 30 and the
// stored content right after it, at 38.
constexpr int NameLengthAt = 26;
constexpr int ExtraLengthAt = 28;
constexpr int NameAt = 30;
constexpr int ContentAt = NameAt + int(sizeof(MimetypeEntry)) - 1;
// Enough to name any other document type that follows the same convention.
constexpr int MaxTypeLength = 128;
constexpr int HeadBytes = ContentAt + MaxTypeLength;

// The first bytes of every cover file, where they do not depend on when it
// was written: the pieces of the header of its stored "mimetype" entry
// that are fixed, the entry's name and the type it holds.
struct FixedBytes
{
    int at;
    QByteArray bytes;
};

QList<FixedBytes> coverStart()
{
    const QByteArray mimeType = CoverMimeType.toLatin1();
    QByteArray length(4, '\0');
    qToLittleEndian(quint32(mimeType.size()), length.data());
    return {{0, QByteArrayLiteral("PK\x03\x04")},
            {8, QByteArray(2, '\0')},
            {18, length},
            {22, length},
            {NameLengthAt, QByteArray("\x08\x00", 2)},
            {ExtraLengthAt, QByteArray(2, '\0')},
            {NameAt, MimetypeEntry},
            {ContentAt, mimeType}};
}

// Whether the file ends before the type inside its first entry does, every
// byte of it as a cover starts: a cover cut short, not another kind of file.
bool isCutCoverStart(const QByteArray &p_Data)
{
    if (p_Data.size() < 4 || p_Data.size() >= ContentAt + CoverMimeType.size())
        return false;
    for (const FixedBytes &fixed : coverStart()) {
        if (p_Data.mid(fixed.at, fixed.bytes.size()) != fixed.bytes.left(p_Data.size() - fixed.at))
            return false;
    }
    return true;
}

QString megabytes(qint64 p_Bytes)
{
    return QLocale().toString(double(p_Bytes) / (1024.0 * 1024.0), 'f', 1);
}

// Why these first bytes are not those of a cover file, or an empty string.
QString checkLeadingEntry(const QByteArray &p_Head)
{
    if (!p_Head.startsWith("PK\x03\x04"))
        return CoverFiles::tr("It is not a Quillbay cover file.");
    const QByteArray mimeType = CoverMimeType.toLatin1();
    const auto *bytes = reinterpret_cast<const uchar *>(p_Head.constData());
    const bool laidOutAsCover =
        p_Head.size() >= ContentAt && qFromLittleEndian<quint16>(bytes + 8) == 0 &&
        qFromLittleEndian<quint16>(bytes + NameLengthAt) == sizeof(MimetypeEntry) - 1 &&
        qFromLittleEndian<quint16>(bytes + ExtraLengthAt) == 0 &&
        p_Head.mid(NameAt, ContentAt - NameAt) == MimetypeEntry;
    const QString otherArchive =
        CoverFiles::tr("It is a ZIP archive, but not a Quillbay cover: it does "
                       "not start with the cover's file type.");
    if (!laidOutAsCover)
        return otherArchive;
    const quint32 storedLength = qFromLittleEndian<quint32>(bytes + 18);
    const QByteArray type = p_Head.mid(ContentAt, int(qMin<quint32>(storedLength, MaxTypeLength)));
    if (storedLength == quint32(mimeType.size()) && type == mimeType)
        return {};
    static const QRegularExpression Printable(QStringLiteral("^[\\x20-\\x7e]+$"));
    const QString typeName = QString::fromLatin1(type);
    if (Printable.match(typeName).hasMatch())
        return CoverFiles::tr("It is a document of the type “%1”, not a Quillbay cover.")
            .arg(typeName);
    return otherArchive;
}

// A name that could reach outside a folder if anyone took it for a path.
bool isUnsafeEntryName(const QByteArray &p_Name)
{
    if (p_Name.isEmpty() || p_Name.startsWith('/') || p_Name.contains('\\') || p_Name.contains(':'))
        return true;
    const QList<QByteArray> parts = p_Name.split('/');
    return parts.contains("..");
}

struct ZipDiscard
{
    void operator()(zip_t *p_Archive) const { zip_discard(p_Archive); }
};
using ZipArchive = std::unique_ptr<zip_t, ZipDiscard>;

struct ZipFileClose
{
    void operator()(zip_file_t *p_File) const { zip_fclose(p_File); }
};
using ZipFile = std::unique_ptr<zip_file_t, ZipFileClose>;

// The words of libzip for an error, which name the fault precisely enough
// for a user to tell a damaged file from a missing one.
QString zipErrorText(zip_error_t *p_Error)
{
    return QString::fromLocal8Bit(zip_error_strerror(p_Error));
}

// A cover's writer stores or deflates; libzip would unpack more, which only
// widens what a hostile file reaches.
bool isCoverCompression(zip_uint16_t p_Method)
{
    return p_Method == ZIP_CM_STORE || p_Method == ZIP_CM_DEFLATE;
}

QString compressionName(zip_uint16_t p_Method)
{
    switch (p_Method) {
    case ZIP_CM_BZIP2:
        return QStringLiteral("bzip2");
    case ZIP_CM_LZMA:
        return QStringLiteral("LZMA");
    case ZIP_CM_XZ:
        return QStringLiteral("XZ");
    default:
        return CoverFiles::tr("compression method %1").arg(p_Method);
    }
}

QString tooLarge(qint64 p_Bytes)
{
    return CoverFiles::tr("It is %1 MB, more than a cover file can be (at most %2 MB).")
        .arg(megabytes(p_Bytes), megabytes(MaxCoverFileBytes));
}

QString damaged(const QString &p_Detail)
{
    return CoverFiles::tr("The file is damaged or incomplete (%1).").arg(p_Detail);
}

// The container in memory, read only, or the reason in words why libzip
// could not open it. Read through p_InPlace when given, so that a stored entry
// can be taken where it lies.
ZipArchive openArchive(const QByteArray &p_Data, int p_Flags, QString &p_Error,
                       InPlaceZipSource *p_InPlace = nullptr);

// libzip's consistency check says only "not a zip archive" when an entry
// reaches past the table of contents; opened without that check, the
// entries show which one it is.
QString inconsistencyOf(const QByteArray &p_Data)
{
    QString ignored;
    const ZipArchive archive = openArchive(p_Data, 0, ignored);
    if (!archive)
        return CoverFiles::tr("The file is incomplete: its table of contents is missing.");
    const zip_int64_t entries =
        qMin<zip_int64_t>(zip_get_num_entries(archive.get(), 0), MaxCoverEntries);
    for (zip_int64_t index = 0; index < entries; ++index) {
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_COMP_SIZE) && stat.comp_size > zip_uint64_t(p_Data.size())) {
            return CoverFiles::tr(
                       "Its entry “%1” declares %2 MB of packed data, more than the whole file "
                       "of %3 MB: the file is damaged.")
                .arg(QString::fromUtf8(stat.name),
                     megabytes(qint64(qMin<zip_uint64_t>(stat.comp_size, 1ULL << 60))),
                     megabytes(p_Data.size()));
        }
    }
    return damaged(CoverFiles::tr("its entries overlap its table of contents"));
}

ZipArchive openArchive(const QByteArray &p_Data, int p_Flags, QString &p_Error,
                       InPlaceZipSource *p_InPlace)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source =
        p_InPlace
            ? p_InPlace->create(&error)
            : zip_source_buffer_create(p_Data.constData(), zip_uint64_t(p_Data.size()), 0, &error);
    ZipArchive archive(source ? zip_open_from_source(source, ZIP_RDONLY | p_Flags, &error)
                              : nullptr);
    if (!archive) {
        const int code = zip_error_code_zip(&error);
        if (code == ZIP_ER_NOZIP && (p_Flags & ZIP_CHECKCONS))
            p_Error = inconsistencyOf(p_Data);
        else if (code == ZIP_ER_NOZIP)
            p_Error = CoverFiles::tr("The file is incomplete: its table of contents is missing.");
        else if (code == ZIP_ER_EXISTS)
            p_Error =
                CoverFiles::tr("It holds two entries of the same name, which a cover never does.");
        else
            p_Error = damaged(zipErrorText(&error));
        zip_source_free(source);
    }
    zip_error_fini(&error);
    return archive;
}

// A stored entry found where it lies in the bytes that p_Source reads.
struct InPlaceEntry
{
    InPlaceZipSource &source;
    StoredPlace place;
};

// Unpacks one entry, refusing it before unpacking when it declares more than
// p_Limit bytes, and refusing it when its data does not end where declared.
// A stored entry is only found, where it lies, when p_InPlace is given.
QString readEntry(zip_t *p_Archive, zip_uint64_t p_Index, qint64 p_Limit, const QString &p_What,
                  QByteArray &p_Bytes, InPlaceEntry *p_InPlace = nullptr)
{
    zip_stat_t stat;
    zip_stat_init(&stat);
    if (zip_stat_index(p_Archive, p_Index, 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE))
        return damaged(QString::fromLocal8Bit(zip_strerror(p_Archive)));
    if ((stat.valid & ZIP_STAT_ENCRYPTION_METHOD) && stat.encryption_method != ZIP_EM_NONE)
        return CoverFiles::tr("Its %1 is encrypted, which a cover never is.").arg(p_What);
    if (stat.size > zip_uint64_t(p_Limit)) {
        return CoverFiles::tr(
                   "Its %1 would unpack to %2 MB, more than a cover holds (at most %3 MB); "
                   "it was not unpacked.")
            .arg(p_What, megabytes(qint64(qMin<zip_uint64_t>(stat.size, 1ULL << 60))),
                 megabytes(p_Limit));
    }

    if (p_InPlace && (stat.valid & ZIP_STAT_COMP_METHOD) && stat.comp_method == ZIP_CM_STORE)
        return p_InPlace->source.findStored(p_Archive, p_Index, stat, p_What, p_InPlace->place);
    const ZipFile file(zip_fopen_index(p_Archive, p_Index, 0));
    if (!file)
        return damaged(QString::fromLocal8Bit(zip_strerror(p_Archive)));
    p_Bytes.resize(int(stat.size));
    qint64 done = 0;
    while (done < qint64(stat.size)) {
        const zip_int64_t read =
            zip_fread(file.get(), p_Bytes.data() + done, zip_uint64_t(stat.size) - done);
        if (read < 0)
            return damaged(QString::fromLocal8Bit(zip_file_strerror(file.get())));
        if (read == 0)
            return CoverFiles::tr("Its %1 ends before its declared size: the file is incomplete.")
                .arg(p_What);
        done += read;
    }
    // One more read finds the end, where the checksum is compared, or the
    // data that a lying size hid.
    char beyond = 0;
    const zip_int64_t beyondRead = zip_fread(file.get(), &beyond, 1);
    if (beyondRead < 0)
        return damaged(QString::fromLocal8Bit(zip_file_strerror(file.get())));
    if (beyondRead > 0)
        return CoverFiles::tr("Its %1 unpacks to more than its declared size; it was refused.")
            .arg(p_What);
    return {};
}

// The photo's entry is named for its format, for anyone who unpacks the file
// by hand; the name means nothing to the reader, which takes it from the
// description.
QString photoEntryName(const QByteArray &p_Bytes)
{
    QBuffer buffer;
    buffer.setData(p_Bytes);
    buffer.open(QIODevice::ReadOnly);
    const QString format = QString::fromLatin1(QImageReader::imageFormat(&buffer));
    static const QRegularExpression Suffix(QStringLiteral("^[a-z0-9]{1,8}$"));
    return Suffix.match(format).hasMatch() ? QStringLiteral("photo.") + format
                                           : QStringLiteral("photo");
}

bool addEntry(zip_t *p_Archive, const char *p_Name, const QByteArray &p_Bytes, zip_int32_t p_Method)
{
    zip_source_t *source =
        zip_source_buffer(p_Archive, p_Bytes.constData(), zip_uint64_t(p_Bytes.size()), 0);
    if (!source)
        return false;
    const zip_int64_t index = zip_file_add(p_Archive, p_Name, source, 0);
    if (index < 0) {
        zip_source_free(source);
        return false;
    }
    return zip_set_file_compression(p_Archive, zip_uint64_t(index), p_Method, 0) == 0;
}

// libzip writes the container straight into the device: a source whose
// writing commands go to the file, and which has nothing to read, so that
// the archive starts empty. libzip wants the reading commands announced
// all the same, before it takes a source for writable.
// libzip hands over its data in pieces of a few kilobytes; gathered into
// larger writes, a camera photo goes to disk in a handful of system calls.
class SaveTarget
{
public:
    explicit SaveTarget(QIODevice &p_File) : m_File(p_File) { zip_error_init(&m_Error); }
    ~SaveTarget() { zip_error_fini(&m_Error); }
    SaveTarget(const SaveTarget &) = delete;
    SaveTarget &operator=(const SaveTarget &) = delete;

    static zip_int64_t command(void *p_Target, void *p_Data, zip_uint64_t p_Length,
                               zip_source_cmd_t p_Command)
    {
        return static_cast<SaveTarget *>(p_Target)->run(p_Data, p_Length, p_Command);
    }

    bool writeFailed() const { return m_WriteFailed; }

private:
    static constexpr int GatherBytes = 1024 * 1024;

    zip_int64_t run(void *p_Data, zip_uint64_t p_Length, zip_source_cmd_t p_Command)
    {
        switch (p_Command) {
        case ZIP_SOURCE_SUPPORTS:
            return zip_source_make_command_bitmap(
                ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT,
                ZIP_SOURCE_ERROR, ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL,
                ZIP_SOURCE_SUPPORTS, ZIP_SOURCE_BEGIN_WRITE, ZIP_SOURCE_COMMIT_WRITE,
                ZIP_SOURCE_ROLLBACK_WRITE, ZIP_SOURCE_WRITE, ZIP_SOURCE_SEEK_WRITE,
                ZIP_SOURCE_TELL_WRITE, ZIP_SOURCE_REMOVE, -1);
        case ZIP_SOURCE_STAT:
            // What libzip takes for a file that does not exist yet.
            zip_error_set(&m_Error, ZIP_ER_READ, ENOENT);
            return -1;
        case ZIP_SOURCE_ERROR:
            return zip_error_to_data(&m_Error, p_Data, p_Length);
        case ZIP_SOURCE_BEGIN_WRITE:
            m_Gathered.reserve(GatherBytes);
            return 0;
        case ZIP_SOURCE_WRITE:
            if (m_Gathered.size() + qint64(p_Length) > GatherBytes && !flush())
                return -1;
            m_Gathered.append(static_cast<const char *>(p_Data), int(p_Length));
            return zip_int64_t(p_Length);
        case ZIP_SOURCE_TELL_WRITE:
            return m_File.pos() + m_Gathered.size();
        case ZIP_SOURCE_SEEK_WRITE: {
            // libzip goes back to complete each local header once its data is written.
            if (!flush())
                return -1;
            const zip_int64_t offset = zip_source_seek_compute_offset(zip_uint64_t(m_File.pos()),
                                                                      zip_uint64_t(m_File.size()),
                                                                      p_Data, p_Length, &m_Error);
            if (offset < 0)
                return -1;
            if (!m_File.seek(offset)) {
                zip_error_set(&m_Error, ZIP_ER_SEEK, 0);
                return -1;
            }
            return 0;
        }
        case ZIP_SOURCE_COMMIT_WRITE:
            return flush() ? 0 : -1;
        // The caller commits, or cancels, once libzip is done.
        case ZIP_SOURCE_ROLLBACK_WRITE:
            m_Gathered.clear();
            return 0;
        case ZIP_SOURCE_REMOVE:
        case ZIP_SOURCE_CLOSE:
        case ZIP_SOURCE_FREE:
            return 0;
        default:
            zip_error_set(&m_Error, ZIP_ER_OPNOTSUPP, 0);
            return -1;
        }
    }

    bool flush()
    {
        const bool written = m_File.write(m_Gathered) == m_Gathered.size();
        m_Gathered.resize(0);
        if (!written) {
            m_WriteFailed = true;
            zip_error_set(&m_Error, ZIP_ER_WRITE, 0);
        }
        return written;
    }

    QIODevice &m_File;
    QByteArray m_Gathered;
    zip_error_t m_Error;
    bool m_WriteFailed = false;
};

// Writes the container into p_File, open for writing; the reason in words
// if it could not.
QString zipCover(QIODevice &p_File, const QByteArray &p_Description, const QString &p_PhotoEntry,
                 const QByteArray &p_Photo)
{
    SaveTarget target(p_File);
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *source = zip_source_function_create(&SaveTarget::command, &target, &error);
    ZipArchive archive(source ? zip_open_from_source(source, ZIP_CREATE | ZIP_TRUNCATE, &error)
                              : nullptr);
    QString reason;
    if (!archive) {
        reason = zipErrorText(&error);
        zip_source_free(source);
    } else {
        // The bytes handed to libzip are read when it closes the archive.
        const QByteArray mimeType = CoverMimeType.toLatin1();
        const QByteArray photoEntry = p_PhotoEntry.toUtf8();
        const bool added =
            addEntry(archive.get(), MimetypeEntry, mimeType, ZIP_CM_STORE) &&
            addEntry(archive.get(), DescriptionEntry, p_Description, ZIP_CM_DEFLATE) &&
            // Camera JPEGs do not shrink; storing them keeps the bytes and the time.
            (p_Photo.isEmpty() ||
             addEntry(archive.get(), photoEntry.constData(), p_Photo, ZIP_CM_STORE));
        if (added && zip_close(archive.get()) == 0)
            (void)archive.release();
        else if (target.writeFailed())
            reason = p_File.errorString();
        else
            reason = QString::fromLocal8Bit(zip_strerror(archive.get()));
    }
    zip_error_fini(&error);
    return reason;
}
} // namespace

namespace {
// Why p_State cannot be kept in a cover file, or an empty string.
QString checkStorable(const CoverState &p_State)
{
    const QString invalid = checkCoverState(p_State);
    if (!invalid.isEmpty())
        return invalid;
    if (p_State.photo.bytes.size() > MaxPhotoEntryBytes) {
        return CoverFiles::tr(
                   "The photo's file of %1 MB is larger than a cover can hold (at most %2 MB).")
            .arg(megabytes(p_State.photo.bytes.size()), megabytes(MaxPhotoEntryBytes));
    }
    return {};
}

QString zipCover(QIODevice &p_Device, const CoverState &p_State,
                 PhotoBytes p_Photo = PhotoBytes::Inside)
{
    const QString photoEntry =
        p_State.photo.bytes.isEmpty() ? QString() : photoEntryName(p_State.photo.bytes);
    return zipCover(p_Device, coverDescription(p_State, photoEntry), photoEntry,
                    p_Photo == PhotoBytes::Inside ? p_State.photo.bytes : QByteArray());
}
} // namespace

QString writeCoverFile(const QString &p_FileName, const CoverState &p_State)
{
    const QString invalid = checkStorable(p_State);
    if (!invalid.isEmpty())
        return invalid;
    QSaveFile file(p_FileName);
    if (!file.open(QIODevice::WriteOnly))
        return CoverFiles::tr("It cannot be created: %1.").arg(file.errorString());
    const QString reason = zipCover(file, p_State);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return CoverFiles::tr("It could not be written: %1.").arg(reason);
    }
    if (!file.commit())
        return CoverFiles::tr("It could not be written: %1.").arg(file.errorString());
    return {};
}

QString coverFileData(const CoverState &p_State, QByteArray &p_Data, PhotoBytes p_Photo)
{
    const QString invalid = checkStorable(p_State);
    if (!invalid.isEmpty())
        return invalid;
    QBuffer buffer(&p_Data);
    buffer.open(QIODevice::WriteOnly);
    const QString reason = zipCover(buffer, p_State, p_Photo);
    if (!reason.isEmpty())
        return CoverFiles::tr("It could not be written: %1.").arg(reason);
    return {};
}

namespace {
// Every check of the cover file in p_Data. A stored photo is left where it
// lies, at p_Photo; a packed one is unpacked into the cover; a photo that
// the file leaves out is p_OutsidePhoto, when there is one.
CoverFile checkedCover(const QByteArray &p_Data, const QByteArray &p_OutsidePhoto,
                       StoredPlace &p_Photo)
{
    if (p_Data.isEmpty())
        return {{}, CoverFiles::tr("The file is empty.")};
    if (p_Data.size() > MaxCoverFileBytes)
        return {{}, tooLarge(p_Data.size())};
    if (isCutCoverStart(p_Data)) {
        return {{},
                CoverFiles::tr("It is the start of a Quillbay cover file, cut off after %1 bytes: "
                               "the file is incomplete.")
                    .arg(p_Data.size())};
    }
    const QString leading = checkLeadingEntry(p_Data.left(HeadBytes));
    if (!leading.isEmpty())
        return {{}, leading};

    QString openError;
    InPlaceZipSource inPlace(p_Data);
    const ZipArchive archive = openArchive(p_Data, ZIP_CHECKCONS, openError, &inPlace);
    if (!archive)
        return {{}, openError};

    const zip_int64_t entries = zip_get_num_entries(archive.get(), 0);
    if (entries > MaxCoverEntries) {
        return {{},
                CoverFiles::tr("It holds %1 entries; a cover holds at most %2.")
                    .arg(entries)
                    .arg(MaxCoverEntries)};
    }
    for (zip_int64_t index = 0; index < entries; ++index) {
        const QByteArray name(zip_get_name(archive.get(), zip_uint64_t(index), ZIP_FL_ENC_RAW));
        if (isUnsafeEntryName(name)) {
            return {{},
                    CoverFiles::tr(
                        "It holds an entry named “%1”, a name that points outside its folder; "
                        "a cover never has one.")
                        .arg(QString::fromUtf8(name))};
        }
        zip_stat_t stat;
        zip_stat_init(&stat);
        if (zip_stat_index(archive.get(), zip_uint64_t(index), 0, &stat) == 0 &&
            (stat.valid & ZIP_STAT_COMP_METHOD) && !isCoverCompression(stat.comp_method)) {
            return {
                {},
                CoverFiles::tr("Its entry “%1” is packed with %2, which no cover is written with; "
                               "it was not unpacked.")
                    .arg(QString::fromUtf8(name), compressionName(stat.comp_method))};
        }
    }
    // The central directory must agree with the first local header.
    zip_stat_t first;
    zip_stat_init(&first);
    if (zip_stat_index(archive.get(), 0, 0, &first) != 0 ||
        qstrcmp(first.name, MimetypeEntry) != 0 || first.comp_method != ZIP_CM_STORE)
        return {{},
                damaged(CoverFiles::tr("its table of contents does not start with the file type"))};

    const zip_int64_t descriptionIndex =
        zip_name_locate(archive.get(), DescriptionEntry, ZIP_FL_ENC_RAW);
    if (descriptionIndex < 0)
        return {{}, CoverFiles::tr("It holds no description of a cover.")};
    QByteArray json;
    QString entryError = readEntry(archive.get(), zip_uint64_t(descriptionIndex),
                                   MaxDescriptionBytes, CoverFiles::tr("description"), json);
    if (!entryError.isEmpty())
        return {{}, entryError};

    CoverDescription description = parseCoverDescription(json);
    if (!description.error.isEmpty())
        return {{}, description.error};
    CoverFile cover{std::move(description.state), {}};
    if (description.photoEntry.isEmpty())
        return cover;

    if (description.photoEntry == QLatin1String(MimetypeEntry) ||
        description.photoEntry == QLatin1String(DescriptionEntry)) {
        return {{},
                CoverFiles::tr(
                    "Its description names the entry “%1” as its photo, which holds no photo "
                    "in any cover.")
                    .arg(description.photoEntry)};
    }
    const QByteArray photoName = description.photoEntry.toUtf8();
    const zip_int64_t photoIndex =
        zip_name_locate(archive.get(), photoName.constData(), ZIP_FL_ENC_RAW);
    if (photoIndex >= 0) {
        InPlaceEntry photo{inPlace, {}};
        entryError = readEntry(archive.get(), zip_uint64_t(photoIndex), MaxPhotoEntryBytes,
                               CoverFiles::tr("photo"), cover.state.photo.bytes, &photo);
        if (!entryError.isEmpty())
            return {{}, entryError};
        p_Photo = photo.place;
    } else if (p_OutsidePhoto.isEmpty()) {
        return {
            {},
            CoverFiles::tr("Its photo “%1” is missing from the file.").arg(description.photoEntry)};
    } else {
        cover.state.photo.bytes = p_OutsidePhoto;
    }
    // A cover without a photo has no photo entry at all.
    if (p_Photo.size == 0 && cover.state.photo.bytes.isEmpty())
        return {{},
                CoverFiles::tr("Its photo “%1” is empty: the entry holds no bytes.")
                    .arg(description.photoEntry)};
    return cover;
}

CoverFile parseCover(QByteArray p_Data, const QByteArray &p_OutsidePhoto = {})
{
    StoredPlace photo;
    CoverFile cover = checkedCover(p_Data, p_OutsidePhoto, photo);
    // The photo becomes the file's own bytes, moved down over what precedes
    // it: no second buffer of its size to allocate and fault in. Nothing
    // else holds the bytes by now, unless the caller kept them.
    if (cover.error.isEmpty() && photo.size > 0) {
        p_Data.truncate(photo.at + photo.size);
        p_Data.remove(0, photo.at);
        cover.state.photo.bytes = std::move(p_Data);
    }
    return cover;
}
} // namespace

CoverFile parseCoverFile(const QByteArray &p_Data, const QByteArray &p_OutsidePhoto)
{
    return parseCover(p_Data, p_OutsidePhoto);
}

CoverFile readCoverFile(const QString &p_FileName)
{
    FileBytes file = readFileBytes(p_FileName, MaxCoverFileBytes);
    switch (file.fault) {
    case FileBytes::None:
        return parseCover(std::move(file.bytes));
    case FileBytes::Missing:
        return {{}, CoverFiles::tr("The file does not exist.")};
    case FileBytes::Folder:
        return {{}, CoverFiles::tr("It is a folder, not a cover file.")};
    case FileBytes::NotRegular:
        return {{}, CoverFiles::tr("It is not a regular file but a device, a pipe or a socket.")};
    case FileBytes::TooLarge:
        return {{}, tooLarge(QFileInfo(p_FileName).size())};
    case FileBytes::Unreadable:
        break;
    }
    return {{}, CoverFiles::tr("It cannot be read.")};
}

bool startsAsCoverFile(const QByteArray &p_Head)
{
    return checkLeadingEntry(p_Head.left(HeadBytes)).isEmpty();
}
