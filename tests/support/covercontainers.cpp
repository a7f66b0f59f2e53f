#include "covercontainers.h"

#include <QtEndian>

#include <zip.h>

namespace {
QByteArray container(const QList<Entry> &p_Entries, const QByteArray &p_OtherName,
                     int p_OtherMethod)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t *target = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t *archive = zip_open_from_source(target, ZIP_CREATE | ZIP_TRUNCATE, &error);
    zip_source_keep(target);
    for (const Entry &entry : p_Entries) {
        zip_source_t *source =
            zip_source_buffer(archive, entry.data.constData(), zip_uint64_t(entry.data.size()), 0);
        const zip_int64_t index = zip_file_add(archive, entry.name.constData(), source, 0);
        const int method = entry.name == p_OtherName ? p_OtherMethod
                           : entry.deflate           ? ZIP_CM_DEFLATE
                                                     : ZIP_CM_STORE;
        zip_set_file_compression(archive, zip_uint64_t(index), method, 0);
    }
    zip_close(archive);
    zip_stat_t stat;
    zip_source_open(target);
    zip_source_stat(target, &stat);
    QByteArray bytes(int(stat.size), '\0');
    zip_source_read(target, bytes.data(), stat.size);
    zip_source_close(target);
    zip_source_free(target);
    zip_error_fini(&error);
    return bytes;
}

// Where each central directory record begins.
QList<int> centralRecords(const QByteArray &p_Zip)
{
    QList<int> records;
    for (int at = p_Zip.indexOf("PK\x01\x02"); at >= 0; at = p_Zip.indexOf("PK\x01\x02", at + 1))
        records.append(at);
    return records;
}
} // namespace

QByteArray zipped(const QList<Entry> &p_Entries)
{
    return container(p_Entries, QByteArray(), 0);
}

QByteArray zippedWithMethod(const QList<Entry> &p_Entries, const QByteArray &p_Name, int p_Method)
{
    return container(p_Entries, p_Name, p_Method);
}

QByteArray coverMimeType()
{
    return QByteArrayLiteral("application/vnd.tessaron.quillbay");
}

QByteArray coverContainer(const QByteArray &p_Description, const QByteArray &p_Photo)
{
    return zipped({{"mimetype", coverMimeType(), false},
                   {"cover.json", p_Description, true},
                   {"photo.jpeg", p_Photo, false}});
}

QByteArray withDeclaredSize(QByteArray p_Zip, const QByteArray &p_Name, quint32 p_Size)
{
    for (int at = p_Zip.indexOf("PK\x03\x04"); at >= 0; at = p_Zip.indexOf("PK\x03\x04", at + 1)) {
        if (p_Zip.mid(at + 30, p_Name.size()) == p_Name)
            qToLittleEndian(p_Size, p_Zip.data() + at + 22);
    }
    for (int at : centralRecords(p_Zip)) {
        if (p_Zip.mid(at + 46, p_Name.size()) == p_Name)
            qToLittleEndian(p_Size, p_Zip.data() + at + 24);
    }
    return p_Zip;
}

QByteArray withZip64Size(QByteArray p_Zip, const QByteArray &p_Name, quint64 p_Size)
{
    const QList<int> records = centralRecords(p_Zip);
    for (int at : records) {
        const quint16 nameLength = qFromLittleEndian<quint16>(p_Zip.constData() + at + 28);
        if (nameLength != p_Name.size() || p_Zip.mid(at + 46, nameLength) != p_Name)
            continue;
        const quint16 extraLength = qFromLittleEndian<quint16>(p_Zip.constData() + at + 30);
        QByteArray extra(20, '\0');
        qToLittleEndian<quint16>(1, extra.data());
        qToLittleEndian<quint16>(16, extra.data() + 2);
        qToLittleEndian<quint64>(p_Size, extra.data() + 4);
        qToLittleEndian<quint64>(p_Size, extra.data() + 12);
        qToLittleEndian<quint32>(0xFFFFFFFF, p_Zip.data() + at + 20);
        qToLittleEndian<quint32>(0xFFFFFFFF, p_Zip.data() + at + 24);
        qToLittleEndian<quint16>(quint16(extraLength + extra.size()), p_Zip.data() + at + 30);
        p_Zip.insert(at + 46 + nameLength, extra);
        const int end = p_Zip.lastIndexOf("PK\x05\x06");
        const quint32 directorySize = qFromLittleEndian<quint32>(p_Zip.constData() + end + 12);
        qToLittleEndian<quint32>(directorySize + quint32(extra.size()), p_Zip.data() + end + 12);
        break;
    }
    return p_Zip;
}

QByteArray withRenamedEntry(QByteArray p_Zip, const QByteArray &p_From, const QByteArray &p_To)
{
    for (int at = p_Zip.indexOf("PK\x03\x04"); at >= 0; at = p_Zip.indexOf("PK\x03\x04", at + 1)) {
        if (p_Zip.mid(at + 30, p_From.size()) == p_From)
            p_Zip.replace(at + 30, p_From.size(), p_To);
    }
    for (int at : centralRecords(p_Zip)) {
        if (p_Zip.mid(at + 46, p_From.size()) == p_From)
            p_Zip.replace(at + 46, p_From.size(), p_To);
    }
    return p_Zip;
}
