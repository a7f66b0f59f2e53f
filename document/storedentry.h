#pragma once

#include <QByteArray>
#include <QString>

#include <zip.h>

// Where a stored entry's bytes lie in the file's bytes.
struct StoredPlace
{
    qsizetype at = 0;
    qsizetype size = 0;
};

// A cover file's bytes in memory as libzip's source, read in place. It notes
// where libzip last read, which is how a stored entry's data is found where
// it lies: libzip itself finds and checks the local header that places it,
// and keeps that position to itself.
class InPlaceZipSource
{
public:
    explicit InPlaceZipSource(const QByteArray &p_Data);
    ~InPlaceZipSource();
    InPlaceZipSource(const InPlaceZipSource &) = delete;
    InPlaceZipSource &operator=(const InPlaceZipSource &) = delete;

    // A new libzip source over the bytes; this object must outlive it.
    zip_source_t *create(zip_error_t *p_Error);

    // Where a stored (uncompressed) entry's p_Stat.size bytes lie in the
    // file's bytes, after one check of their CRC against the central
    // directory's. p_What names the entry in the reason for a refusal, which
    // is returned; empty on success.
    QString findStored(zip_t *p_Archive, zip_uint64_t p_Index, const zip_stat_t &p_Stat,
                       const QString &p_What, StoredPlace &p_Place);

private:
    static zip_int64_t command(void *p_Source, void *p_Data, zip_uint64_t p_Length,
                               zip_source_cmd_t p_Command);
    zip_int64_t run(void *p_Data, zip_uint64_t p_Length, zip_source_cmd_t p_Command);

    const QByteArray m_Data;
    zip_uint64_t m_Position = 0;
    zip_uint64_t m_LastReadAt = 0;
    zip_error_t m_Error;
};
