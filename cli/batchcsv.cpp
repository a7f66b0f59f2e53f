#include "batchcsv.h"

#include <QCoreApplication>

#include <csv.h>

namespace {
struct BatchCsv
{
    Q_DECLARE_TR_FUNCTIONS(BatchCsv)
};

// libcsv hands over fields and record ends; the line each record starts on
// is kept here, since the parser counts no lines.
struct Reading
{
    BatchTable table;
    BatchRecord record;
    QByteArray field;
    bool invalidText = false;
    bool headerRead = false;
};

QString utf8(const QByteArray &p_Bytes, bool &p_Invalid)
{
    const QString text = QString::fromUtf8(p_Bytes);
    // Invalid sequences become replacement characters, which do not encode back.
    if (text.toUtf8() != p_Bytes)
        p_Invalid = true;
    return text;
}

void fieldRead(void *p_Field, size_t p_Size, void *p_Reading)
{
    auto &reading = *static_cast<Reading *>(p_Reading);
    const QByteArray bytes(static_cast<const char *>(p_Field), int(p_Size));
    reading.record.fields.append(utf8(bytes, reading.invalidText));
}

void recordRead(int, void *p_Reading)
{
    auto &reading = *static_cast<Reading *>(p_Reading);
    if (!reading.headerRead) {
        reading.table.header = reading.record.fields;
        reading.headerRead = true;
    } else {
        reading.table.rows.append(reading.record);
    }
    reading.record = BatchRecord();
}

// Past the end of the line from p_Start: LF, CRLF, or a CR alone, as the
// table's records may end in any of them.
int lineEnd(const QByteArray &p_Data, int p_Start)
{
    for (int i = p_Start; i < p_Data.size(); ++i) {
        if (p_Data.at(i) == '\n')
            return i + 1;
        if (p_Data.at(i) == '\r')
            return i + 1 < p_Data.size() && p_Data.at(i + 1) == '\n' ? i + 2 : i + 1;
    }
    return int(p_Data.size());
}

bool blank(const QByteArray &p_Line)
{
    for (char c : p_Line)
        if (c != '\r' && c != '\n')
            return false;
    return true;
}
} // namespace

BatchTable parseBatchTable(const QByteArray &p_Data)
{
    Reading reading;
    csv_parser parser;
    if (csv_init(&parser, CSV_STRICT | CSV_STRICT_FINI) != 0) {
        reading.table.error = BatchCsv::tr("Out of memory.");
        return reading.table;
    }
    static const QByteArray bom("\xEF\xBB\xBF");
    int start = p_Data.startsWith(bom) ? bom.size() : 0;
    int line = 1;
    // One line at a time, so that a record's first line is known.
    while (start < p_Data.size()) {
        const int end = lineEnd(p_Data, start);
        const QByteArray chunk = QByteArray::fromRawData(p_Data.constData() + start, end - start);
        if (reading.record.line == 0 && reading.record.fields.isEmpty() && !blank(chunk))
            reading.record.line = line;
        if (csv_parse(&parser, chunk.constData(), size_t(chunk.size()), fieldRead, recordRead,
                      &reading) != size_t(chunk.size())) {
            break;
        }
        start = end;
        ++line;
    }
    if (csv_error(&parser) == CSV_SUCCESS)
        csv_fini(&parser, fieldRead, recordRead, &reading);
    const int error = csv_error(&parser);
    csv_free(&parser);

    BatchTable table = std::move(reading.table);
    if (error != CSV_SUCCESS) {
        table.error = error == CSV_EPARSE
                          ? BatchCsv::tr("A quote is out of place: a field in quotes must be "
                                         "quoted whole, its own quotes doubled, and closed.")
                          : BatchCsv::tr("The table is too large to read.");
        table.errorLine = reading.record.line > 0 ? reading.record.line : line;
    } else if (reading.invalidText) {
        table.error = BatchCsv::tr("The table is not UTF-8 text.");
    } else if (table.header.isEmpty()) {
        table.error = BatchCsv::tr("The table is empty: its first line must name the columns.");
        table.errorLine = 1;
    }
    if (!table.error.isEmpty())
        table.rows.clear();
    return table;
}
