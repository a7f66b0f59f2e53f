#pragma once

#include <QByteArray>
#include <QString>

// Whole-file reads and writes for test fixtures; a failure reads as empty, or false.
bool writeFile(const QString &p_FileName, const QByteArray &p_Data);
QByteArray readFile(const QString &p_FileName);

// The CRC-32 of ISO 3309 that PNG chunks carry, so that a fixture with an
// edited header is still believed by the reader.
quint32 crc32(const QByteArray &p_Data);
