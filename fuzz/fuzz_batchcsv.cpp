// Feeds arbitrary bytes to the reader of a table of covers: a table may come
// from anyone, so every input must either be refused with a reason and a
// line, or read into rows that, written out again as RFC 4180 with every
// field quoted, read back the same.

#include "batchcsv.h"
#include "fuzzinput.h"

namespace {
QByteArray quoted(const QStringList &p_Fields)
{
    QByteArray record;
    for (const QString &field : p_Fields) {
        if (!record.isEmpty())
            record += ',';
        record += '"' + field.toUtf8().replace('"', "\"\"") + '"';
    }
    return record + "\r\n";
}

// Lines as the reader counts them: ended by LF, CRLF or a CR alone.
int lineCount(const QByteArray &p_Data)
{
    return int(p_Data.count('\n') + p_Data.count('\r') - p_Data.count("\r\n")) + 1;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QByteArray data =
        QByteArray::fromRawData(reinterpret_cast<const char *>(p_Data), int(p_Size));
    const BatchTable table = parseBatchTable(data);
    if (!table.error.isEmpty()) {
        fuzzCheck(table.rows.isEmpty(), "a refused table kept rows");
        fuzzCheck(table.errorLine >= 0 && table.errorLine <= lineCount(data),
                  "a refusal names a line the table does not have");
        return 0;
    }
    fuzzCheck(!table.header.isEmpty(), "a table was read without a header");
    int last = 1;
    QByteArray again = quoted(table.header);
    for (const BatchRecord &row : table.rows) {
        fuzzCheck(row.line > last && row.line <= lineCount(data),
                  "rows' lines do not follow the header in order");
        fuzzCheck(!row.fields.isEmpty(), "a row without fields");
        last = row.line;
        again += quoted(row.fields);
    }
    const BatchTable reread = parseBatchTable(again);
    fuzzCheck(reread.error.isEmpty(), "a table written out again was refused");
    fuzzCheck(reread.header == table.header, "the header changed when written out again");
    fuzzCheck(reread.rows.size() == table.rows.size(), "the rows changed when written out again");
    for (int i = 0; i < table.rows.size(); ++i)
        fuzzCheck(reread.rows.at(i).fields == table.rows.at(i).fields,
                  "a row's fields changed when written out again");
    return 0;
}
