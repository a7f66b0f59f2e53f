#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>

// A table of covers to make, as RFC 4180 comma-separated values in UTF-8:
// the first record names the columns, every further one is a row. A byte
// order mark and CRLF line ends are taken as written by spreadsheets.
struct BatchRecord
{
    // The line of the file where the record starts, counted from 1: a quoted
    // field may hold line breaks, so records and lines differ.
    int line = 0;
    QStringList fields;
};

struct BatchTable
{
    QStringList header;
    QVector<BatchRecord> rows;
    // Why the file cannot be read as a table, in words for the user, at errorLine.
    QString error;
    int errorLine = 0;
};

// Larger tables are refused unread: a row is a few hundred bytes.
constexpr qint64 MaxBatchTableBytes = 64LL * 1024 * 1024;

BatchTable parseBatchTable(const QByteArray &p_Data);
