#include "filesmodule.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestFilesModule : public QObject
{
    Q_OBJECT

private slots:
    void moduleBesideTheProgramLoads();
    void refusedModule_data();
    void refusedModule();

private:
    QTemporaryDir m_Dir;
};

void TestFilesModule::moduleBesideTheProgramLoads()
{
    QString error = QStringLiteral("unset");
    const DocumentFiles *files = documentFiles(&error);
    QVERIFY2(files, qPrintable(error));
    QVERIFY(error.isEmpty());
    QCOMPARE(files->version, DocumentFilesVersion);
    // The same table on every call, loaded once.
    QCOMPARE(documentFiles(), files);
}

void TestFilesModule::refusedModule_data()
{
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("reason");
    QVERIFY(m_Dir.isValid());
    QFile text(m_Dir.filePath(QStringLiteral("libtext.so")));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("not a library\n") > 0);
    text.close();
    QTest::newRow("missing") << m_Dir.filePath(QStringLiteral("libnothing.so")) << "";
    QTest::newRow("not a library") << text.fileName() << "";
    QTest::newRow("another version")
        << QStringLiteral(QUILLBAY_STALE_MODULE) << "It belongs to another version of Quillbay.";
}

void TestFilesModule::refusedModule()
{
    QFETCH(QString, fileName);
    QFETCH(QString, reason);
    QString error;
    QVERIFY(!loadDocumentFiles(fileName, error));
    QVERIFY2(error.startsWith(QStringLiteral("Quillbay's file library \"%1\" could not be loaded.")
                                  .arg(QDir::toNativeSeparators(fileName))),
             qPrintable(error));
    QVERIFY2(error.endsWith(reason), qPrintable(error));
}

QTEST_GUILESS_MAIN(TestFilesModule)
#include "tst_filesmodule.moc"
