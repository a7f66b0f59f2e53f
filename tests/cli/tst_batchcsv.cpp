#include "batchcsv.h"

#include <QtTest>

// The table reader on what spreadsheets and people write, and on what they
// should not: every table is either read whole or refused with a line.
class TestBatchCsv : public QObject
{
    Q_OBJECT

private slots:
    void readsRecords_data();
    void readsRecords();
    void refuses_data();
    void refuses();
};

using Rows = QList<QStringList>;
using Lines = QList<int>;

void TestBatchCsv::readsRecords_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("header");
    QTest::addColumn<Rows>("rows");
    QTest::addColumn<Lines>("lines");

    QTest::newRow("plain") << QByteArray("output,title\na.pdf,One\nb.pdf,Two\n")
                           << QStringList{"output", "title"}
                           << Rows{{"a.pdf", "One"}, {"b.pdf", "Two"}} << Lines{2, 3};
    QTest::newRow("byte order mark and CRLF")
        << QByteArray("\xEF\xBB\xBFoutput,title\r\na.pdf,One\r\n") << QStringList{"output", "title"}
        << Rows{{"a.pdf", "One"}} << Lines{2};
    QTest::newRow("quotes and line breaks inside fields")
        << QByteArray("output,text\n\"a,1.pdf\",\"say \"\"hi\"\"\nand go\"\nb.pdf,x\n")
        << QStringList{"output", "text"} << Rows{{"a,1.pdf", "say \"hi\"\nand go"}, {"b.pdf", "x"}}
        << Lines{2, 4};
    QTest::newRow("blank lines between rows")
        << QByteArray("output\n\na.pdf\n\n\nb.pdf") << QStringList{"output"}
        << Rows{{"a.pdf"}, {"b.pdf"}} << Lines{3, 6};
    QTest::newRow("CR alone ends lines too")
        << QByteArray("output,title\ra.pdf,\"One\rtwo\"\rb.pdf,x") << QStringList{"output", "title"}
        << Rows{{"a.pdf", "One\rtwo"}, {"b.pdf", "x"}} << Lines{2, 4};
    QTest::newRow("UTF-8 beyond Latin")
        << QByteArray("output,title\nä.pdf,日本 🙂\n") << QStringList{"output", "title"}
        << Rows{{"ä.pdf", "日本 🙂"}} << Lines{2};
    QTest::newRow("empty fields and a short row")
        << QByteArray("output,title,photo\na.pdf,,\nb.pdf\n")
        << QStringList{"output", "title", "photo"} << Rows{{"a.pdf", "", ""}, {"b.pdf"}}
        << Lines{2, 3};
    QTest::newRow("header alone") << QByteArray("output\n") << QStringList{"output"} << Rows{}
                                  << Lines{};
}

void TestBatchCsv::readsRecords()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, header);
    QFETCH(Rows, rows);
    QFETCH(Lines, lines);
    const BatchTable table = parseBatchTable(data);
    QCOMPARE(table.error, QString());
    QCOMPARE(table.header, header);
    Rows fields;
    Lines starts;
    for (const BatchRecord &record : table.rows) {
        fields.append(record.fields);
        starts.append(record.line);
    }
    QCOMPARE(fields, rows);
    QCOMPARE(starts, lines);
}

void TestBatchCsv::refuses_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QString>("reason");
    QTest::addColumn<int>("line");

    QTest::newRow("empty") << QByteArray() << "is empty" << 1;
    QTest::newRow("byte order mark alone") << QByteArray("\xEF\xBB\xBF") << "is empty" << 1;
    QTest::newRow("quote never closed")
        << QByteArray("output,title\na.pdf,One\nb.pdf,\"Two\nthree\n") << "quote" << 3;
    QTest::newRow("quote inside a bare field")
        << QByteArray("output,title\na.pdf,One\n\nb.pdf,T\"wo\n") << "quote" << 4;
    QTest::newRow("text after a closing quote")
        << QByteArray("output,title\n\"a.pdf\"x,One\n") << "quote" << 2;
    QTest::newRow("not UTF-8") << QByteArray("output,title\na.pdf,\xE9t\xE9\n") << "UTF-8" << 0;
    QTest::newRow("overlong UTF-8") << QByteArray("output\n\xC0\x80.pdf\n") << "UTF-8" << 0;
}

void TestBatchCsv::refuses()
{
    QFETCH(QByteArray, data);
    QFETCH(QString, reason);
    QFETCH(int, line);
    const BatchTable table = parseBatchTable(data);
    QVERIFY2(table.error.contains(reason), qPrintable(table.error));
    QCOMPARE(table.errorLine, line);
    QVERIFY(table.rows.isEmpty());
}

QTEST_GUILESS_MAIN(TestBatchCsv)
#include "tst_batchcsv.moc"
