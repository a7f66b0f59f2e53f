#include "storedentry.h"

#include "workbeside.h"

#include <QCoreApplication>

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace {
struct CoverFiles
{
    Q_DECLARE_TR_FUNCTIONS(CoverFiles)
};

struct ZipFileClose
{
    void operator()(zip_file_t *p_File) const { zip_fclose(p_File); }
};

uLong crcOf(const Bytef *p_Data, size_t p_Size)
{
    return crc32_z(crc32(0, nullptr, 0), p_Data, p_Size);
}

// A camera photo's CRC takes milliseconds, all of it on the way to the
// decoder: the second half is summed on another core and the two combined.
// Below a megabyte, or on one core, a thread would only cost.
uLong crcOfStored(const Bytef *p_Data, size_t p_Size)
{
    constexpr qint64 WorthAThread = qint64(1) << 20;
    const size_t half = p_Size / 2;
    uLong second = 0;
    WorkBeside other(qint64(p_Size), WorthAThread,
                     [&] { second = crcOf(p_Data + half, p_Size - half); });
    if (!other.started())
        return crcOf(p_Data, p_Size);
    const uLong first = crcOf(p_Data, half);
    other.wait();
    return crc32_combine(first, second, z_off_t(p_Size - half));
}
} // namespace

InPlaceZipSource::InPlaceZipSource(const QByteArray &p_Data) : m_Data(p_Data)
{
    zip_error_init(&m_Error);
}

InPlaceZipSource::~InPlaceZipSource()
{
    zip_error_fini(&m_Error);
}

zip_source_t *InPlaceZipSource::create(zip_error_t *p_Error)
{
    return zip_source_function_create(&InPlaceZipSource::command, this, p_Error);
}

zip_int64_t InPlaceZipSource::command(void *p_Source, void *p_Data, zip_uint64_t p_Length,
                                      zip_source_cmd_t p_Command)
{
    return static_cast<InPlaceZipSource *>(p_Source)->run(p_Data, p_Length, p_Command);
}

zip_int64_t InPlaceZipSource::run(void *p_Data, zip_uint64_t p_Length, zip_source_cmd_t p_Command)
{
    const auto size = zip_uint64_t(m_Data.size());
    switch (p_Command) {
    case ZIP_SOURCE_SUPPORTS:
        return zip_source_make_command_bitmap(
            ZIP_SOURCE_OPEN, ZIP_SOURCE_READ, ZIP_SOURCE_CLOSE, ZIP_SOURCE_STAT, ZIP_SOURCE_ERROR,
            ZIP_SOURCE_FREE, ZIP_SOURCE_SEEK, ZIP_SOURCE_TELL, ZIP_SOURCE_SUPPORTS, -1);
    case ZIP_SOURCE_OPEN:
        m_Position = 0;
        return 0;
    case ZIP_SOURCE_READ: {
        const zip_uint64_t count = std::min(p_Length, size - std::min(m_Position, size));
        if (count > 0)
            std::memcpy(p_Data, m_Data.constData() + m_Position, size_t(count));
        m_LastReadAt = m_Position;
        m_Position += count;
        return zip_int64_t(count);
    }
    case ZIP_SOURCE_SEEK: {
        const zip_int64_t offset =
            zip_source_seek_compute_offset(m_Position, size, p_Data, p_Length, &m_Error);
        if (offset < 0)
            return -1;
        m_Position = zip_uint64_t(offset);
        return 0;
    }
    case ZIP_SOURCE_TELL:
        return zip_int64_t(m_Position);
    case ZIP_SOURCE_STAT: {
        auto *stat = ZIP_SOURCE_GET_ARGS(zip_stat_t, p_Data, p_Length, &m_Error);
        if (!stat)
            return -1;
        zip_stat_init(stat);
        stat->size = size;
        stat->valid |= ZIP_STAT_SIZE;
        return sizeof(zip_stat_t);
    }
    case ZIP_SOURCE_ERROR:
        return zip_error_to_data(&m_Error, p_Data, p_Length);
    case ZIP_SOURCE_CLOSE:
    case ZIP_SOURCE_FREE:
        return 0;
    default:
        zip_error_set(&m_Error, ZIP_ER_OPNOTSUPP, 0);
        return -1;
    }
}

QString InPlaceZipSource::findStored(zip_t *p_Archive, zip_uint64_t p_Index,
                                     const zip_stat_t &p_Stat, const QString &p_What,
                                     StoredPlace &p_Place)
{
    const auto damaged = [](const QString &p_Detail) {
        return CoverFiles::tr("The file is damaged or incomplete (%1).").arg(p_Detail);
    };
    constexpr zip_uint64_t Needed = ZIP_STAT_SIZE | ZIP_STAT_COMP_SIZE | ZIP_STAT_CRC;
    if ((p_Stat.valid & Needed) != Needed || p_Stat.comp_size != p_Stat.size)
        return damaged(CoverFiles::tr("its %1 is stored with two different sizes").arg(p_What));
    // Raw, so that libzip opens a window on the data and nothing more; its
    // opening compares the local header with the central directory.
    const std::unique_ptr<zip_file_t, ZipFileClose> file(
        zip_fopen_index(p_Archive, p_Index, ZIP_FL_COMPRESSED));
    if (!file)
        return damaged(QString::fromLocal8Bit(zip_strerror(p_Archive)));
    if (p_Stat.size == 0) {
        p_Place = {};
        return {};
    }
    // The first byte, read through libzip, is where the data lies.
    char first = 0;
    const zip_int64_t read = zip_fread(file.get(), &first, 1);
    if (read < 0)
        return damaged(QString::fromLocal8Bit(zip_file_strerror(file.get())));
    const zip_uint64_t at = m_LastReadAt;
    const auto size = zip_uint64_t(m_Data.size());
    if (read == 0 || at >= size || p_Stat.size > size - at)
        return CoverFiles::tr("Its %1 ends before its declared size: the file is incomplete.")
            .arg(p_What);
    if (m_Data.at(qsizetype(at)) != first)
        return damaged(
            CoverFiles::tr("its %1 could not be found where the archive places it").arg(p_What));
    const auto *data = reinterpret_cast<const Bytef *>(m_Data.constData()) + at;
    if (crcOfStored(data, size_t(p_Stat.size)) != p_Stat.crc)
        return damaged(CoverFiles::tr("the CRC of its %1 does not match").arg(p_What));
    p_Place = {qsizetype(at), qsizetype(p_Stat.size)};
    return {};
}
