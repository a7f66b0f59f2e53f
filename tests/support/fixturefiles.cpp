#include "fixturefiles.h"

#include <QFile>

bool writeFile(const QString &p_FileName, const QByteArray &p_Data)
{
    QFile file(p_FileName);
    return file.open(QIODevice::WriteOnly) && file.write(p_Data) == p_Data.size();
}

QByteArray readFile(const QString &p_FileName)
{
    QFile file(p_FileName);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

quint32 crc32(const QByteArray &p_Data)
{
    quint32 crc = 0xffffffffu;
    for (const char byte : p_Data) {
        crc ^= quint8(byte);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xedb88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}
