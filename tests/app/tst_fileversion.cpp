#include "fileversion.h"

#include <QCoreApplication>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QTest>
#include <QtEndian>

#include <array>
#include <string>

namespace {

using Version = std::array<unsigned, 4>;

// Values no successful read can produce, to see that a failed read leaves
// the outputs alone.
constexpr Version Sentinel = {0xDEAD0001u, 0xDEAD0002u, 0xDEAD0003u, 0xDEAD0004u};

bool readVersion(const QString &p_Path, Version &p_Version)
{
    const std::wstring path = p_Path.toStdWString();
    return readFileVersion(path.c_str(), p_Version[0], p_Version[1], p_Version[2], p_Version[3]);
}

QByteArray readAll(const QString &p_Path)
{
    QFile file(p_Path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <typename T> void put(QByteArray &p_Data, qint64 p_Offset, T p_Value)
{
    qToLittleEndian(p_Value, p_Data.data() + p_Offset);
}

void putWord(QByteArray &p_Data, bool p_Is64, qint64 p_Offset, quint64 p_Value)
{
    if (p_Is64)
        put<quint64>(p_Data, p_Offset, p_Value);
    else
        put<quint32>(p_Data, p_Offset, static_cast<quint32>(p_Value));
}

void appendNote(QByteArray &p_Data, const QByteArray &p_Name, quint32 p_Type,
                const QByteArray &p_Desc, int p_Align)
{
    const auto pad = [&] {
        while (p_Data.size() % p_Align != 0)
            p_Data.append('\0');
    };
    QByteArray header(12, '\0');
    put<quint32>(header, 0, static_cast<quint32>(p_Name.size()));
    put<quint32>(header, 4, static_cast<quint32>(p_Desc.size()));
    put<quint32>(header, 8, p_Type);
    p_Data += header + p_Name;
    pad();
    p_Data += p_Desc;
    pad();
}

// A minimal little-endian ELF file: a PT_LOAD header to be skipped, then a
// PT_NOTE segment holding a foreign note followed by the version note.
QByteArray makeElf(bool p_Is64, int p_NoteAlign, const Version &p_Version)
{
    const int headerSize = p_Is64 ? 64 : 52;
    const int phdrSize = p_Is64 ? 56 : 32;
    const int notesOffset = headerSize + 2 * phdrSize; // a multiple of 8 for both

    QByteArray notes;
    appendNote(notes, QByteArray("GNU", 4), 3, QByteArray(20, '\x5a'), p_NoteAlign);
    QByteArray desc(8, '\0');
    for (int i = 0; i < 4; ++i)
        put<quint16>(desc, 2 * i, static_cast<quint16>(p_Version[i]));
    appendNote(notes, QByteArray("Quillbay", 9), 1, desc, p_NoteAlign);

    QByteArray elf(notesOffset, '\0');
    elf[0] = '\x7f';
    elf[1] = 'E';
    elf[2] = 'L';
    elf[3] = 'F';
    elf[4] = p_Is64 ? 2 : 1;
    elf[5] = 1;                                                          // little-endian
    elf[6] = 1;                                                          // EV_CURRENT
    putWord(elf, p_Is64, p_Is64 ? 32 : 28, headerSize);                  // e_phoff
    put<quint16>(elf, p_Is64 ? 54 : 42, static_cast<quint16>(phdrSize)); // e_phentsize
    put<quint16>(elf, p_Is64 ? 56 : 44, 2);                              // e_phnum

    const int load = headerSize;
    put<quint32>(elf, load, 1); // PT_LOAD
    const int note = headerSize + phdrSize;
    put<quint32>(elf, note, 4); // PT_NOTE
    putWord(elf, p_Is64, note + (p_Is64 ? 8 : 4), notesOffset);
    putWord(elf, p_Is64, note + (p_Is64 ? 32 : 16), notes.size());
    putWord(elf, p_Is64, note + (p_Is64 ? 48 : 28), p_NoteAlign);
    return elf + notes;
}

// Where the fields worth corrupting sit in a real stamped executable.
struct StampedLayout
{
    bool is64 = false;
    qint64 phoffField = 0;
    qint64 phentsizeField = 0;
    qint64 phnumField = 0;
    qint64 phoff = 0;
    qint64 pOffsetField = 0; // of the PT_NOTE segment holding the version note
    qint64 pFileszField = 0;
    qint64 pOffset = 0;
    qint64 note = 0; // file offset of the version note
};

bool locate(const QByteArray &p_Elf, StampedLayout &p_Layout)
{
    if (p_Elf.size() < 64 || p_Elf.left(4) != QByteArray::fromHex("7f454c46"))
        return false;
    const char *data = p_Elf.constData();
    StampedLayout l;
    l.is64 = p_Elf[4] == 2;
    l.phoffField = l.is64 ? 32 : 28;
    l.phentsizeField = l.is64 ? 54 : 42;
    l.phnumField = l.is64 ? 56 : 44;
    l.phoff =
        l.is64 ? qFromLittleEndian<quint64>(data + 32) : qFromLittleEndian<quint32>(data + 28);
    const int phentsize = qFromLittleEndian<quint16>(data + l.phentsizeField);
    const int phnum = qFromLittleEndian<quint16>(data + l.phnumField);

    // namesz 9, descsz 8, type 1, "Quillbay"
    QByteArray pattern(12, '\0');
    put<quint32>(pattern, 0, 9);
    put<quint32>(pattern, 4, 8);
    put<quint32>(pattern, 8, 1);
    pattern += "Quillbay";

    for (int i = 0; i < phnum; ++i) {
        const qint64 phdr = l.phoff + qint64(i) * phentsize;
        if (qFromLittleEndian<quint32>(data + phdr) != 4)
            continue;
        const qint64 offsetField = phdr + (l.is64 ? 8 : 4);
        const qint64 fileszField = phdr + (l.is64 ? 32 : 16);
        const qint64 offset = l.is64 ? qFromLittleEndian<quint64>(data + offsetField)
                                     : qFromLittleEndian<quint32>(data + offsetField);
        const qint64 filesz = l.is64 ? qFromLittleEndian<quint64>(data + fileszField)
                                     : qFromLittleEndian<quint32>(data + fileszField);
        // Searched only inside note segments: debug information holds a copy
        // of the note's bytes as well.
        l.note = p_Elf.indexOf(pattern, int(offset));
        if (l.note >= 0 && l.note + pattern.size() <= offset + filesz) {
            l.pOffsetField = offsetField;
            l.pFileszField = fileszField;
            l.pOffset = offset;
            p_Layout = l;
            return true;
        }
    }
    return false;
}

} // namespace

Q_DECLARE_METATYPE(Version)

class TestFileVersion : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();

    void readsVersion_data();
    void readsVersion();
    void rejectsFileWithoutVersion_data();
    void rejectsFileWithoutVersion();
    void rejectsBrokenElf_data();
    void rejectsBrokenElf();
    void versionText_data();
    void versionText();

private:
    QString writeFile(const QString &p_Name, const QByteArray &p_Content);
    void verifyRejected(const QString &p_Path);

    QTemporaryDir m_Dir;
    QByteArray m_Stamped; // STAMPED_A_PATH's content, to corrupt
    StampedLayout m_Layout;
};

QString TestFileVersion::writeFile(const QString &p_Name, const QByteArray &p_Content)
{
    const QString path = m_Dir.filePath(p_Name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(p_Content) != p_Content.size())
        return QString();
    return path;
}

void TestFileVersion::verifyRejected(const QString &p_Path)
{
    Version version = Sentinel;
    QVERIFY(!readVersion(p_Path, version));
    QCOMPARE(version, Sentinel);
}

void TestFileVersion::initTestCase()
{
    QVERIFY(m_Dir.isValid());
    QVERIFY2(QFile::exists(QStringLiteral(STAMPED_A_PATH)), STAMPED_A_PATH);
    QVERIFY2(QFile::exists(QStringLiteral(STAMPED_B_PATH)), STAMPED_B_PATH);
#ifndef Q_OS_WIN
    m_Stamped = readAll(QStringLiteral(STAMPED_A_PATH));
    QVERIFY2(locate(m_Stamped, m_Layout), "version note of the stamped program not found");
#endif
}

void TestFileVersion::readsVersion_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<Version>("expected");

    QTest::newRow("stamped 2.5.13.7") << QStringLiteral(STAMPED_A_PATH) << Version{2, 5, 13, 7};
    QTest::newRow("stamped 10.0.65535.0")
        << QStringLiteral(STAMPED_B_PATH) << Version{10, 0, 65535, 0};
#ifndef Q_OS_WIN
    const Version v = {3, 1, 4, 1};
    QTest::newRow("ELF32") << writeFile("elf32", makeElf(false, 4, v)) << v;
    QTest::newRow("ELF64") << writeFile("elf64", makeElf(true, 4, v)) << v;
    QTest::newRow("ELF64, 8-aligned notes") << writeFile("elf64-8", makeElf(true, 8, v)) << v;
    QTest::newRow("ELF64, largest numbers")
        << writeFile("elf64-max", makeElf(true, 4, {65535, 65535, 65535, 65535}))
        << Version{65535, 65535, 65535, 65535};
#endif
}

void TestFileVersion::readsVersion()
{
    QFETCH(QString, path);
    QFETCH(Version, expected);
    QVERIFY(!path.isEmpty());

    Version version = Sentinel;
    QVERIFY(readVersion(path, version));
    QCOMPARE(version, expected);
}

void TestFileVersion::rejectsFileWithoutVersion_data()
{
    QTest::addColumn<QString>("path");

    QTest::newRow("text file") << writeFile("notes.txt", "Quillbay 2.5.13.7\n");
    QTest::newRow("executable without a version") << QCoreApplication::applicationFilePath();
    QTest::newRow("missing file") << m_Dir.filePath("missing");
    QTest::newRow("directory") << m_Dir.path();
}

void TestFileVersion::rejectsFileWithoutVersion()
{
    QFETCH(QString, path);
    verifyRejected(path);
}

void TestFileVersion::rejectsBrokenElf_data()
{
    QTest::addColumn<QByteArray>("content");

#ifndef Q_OS_WIN
    const QByteArray &elf = m_Stamped;
    const StampedLayout &l = m_Layout;
    const quint64 wordMax = l.is64 ? ~quint64(0) : ~quint32(0);
    const auto patched = [&](auto p_Patch) {
        QByteArray copy = elf;
        p_Patch(copy);
        return copy;
    };
    const auto word = [&](qint64 p_Offset, quint64 p_Value) {
        return patched([&](QByteArray &e) { putWord(e, l.is64, p_Offset, p_Value); });
    };
    const auto u32 = [&](qint64 p_Offset, quint32 p_Value) {
        return patched([&](QByteArray &e) { put<quint32>(e, p_Offset, p_Value); });
    };
    const auto u16 = [&](qint64 p_Offset, quint16 p_Value) {
        return patched([&](QByteArray &e) { put<quint16>(e, p_Offset, p_Value); });
    };
    const auto byte = [&](qint64 p_Offset, char p_Value) {
        return patched([&](QByteArray &e) { e[int(p_Offset)] = p_Value; });
    };

    QTest::newRow("empty") << QByteArray();
    QTest::newRow("cut in ELF identification") << elf.left(10);
    QTest::newRow("cut in ELF header") << elf.left(40);
    QTest::newRow("cut in program headers") << elf.left(int(l.phoff) + 20);
    QTest::newRow("cut in note header") << elf.left(int(l.note) + 6);
    QTest::newRow("cut in note owner") << elf.left(int(l.note) + 16);
    QTest::newRow("cut in version numbers") << elf.left(int(l.note) + 24 + 5);
    QTest::newRow("wrong magic") << byte(1, 'e');
    QTest::newRow("unknown class") << byte(4, 3);
    QTest::newRow("big-endian") << byte(5, 2);
    QTest::newRow("program headers past end") << word(l.phoffField, elf.size());
    QTest::newRow("program header offset wraps") << word(l.phoffField, wordMax - 8);
    QTest::newRow("no program headers") << u16(l.phnumField, 0);
    QTest::newRow("65535 program headers") << u16(l.phnumField, 0xFFFF);
    QTest::newRow("program header entry too small") << u16(l.phentsizeField, 8);
    QTest::newRow("note segment past end") << word(l.pOffsetField, elf.size() + 16);
    QTest::newRow("note segment offset wraps") << word(l.pOffsetField, wordMax - 4);
    QTest::newRow("note segment one byte too long")
        << word(l.pFileszField, quint64(elf.size() - l.pOffset + 1));
    QTest::newRow("note segment ends in note owner")
        << word(l.pFileszField, quint64(l.note - l.pOffset + 16));
    QTest::newRow("note segment ends in version numbers")
        << word(l.pFileszField, quint64(l.note - l.pOffset + 24 + 5));
    QTest::newRow("note segment size huge") << word(l.pFileszField, wordMax);
    QTest::newRow("note owner size huge") << u32(l.note, 0xFFFFFFFF);
    QTest::newRow("note version size huge") << u32(l.note + 4, 0xFFFFFFFF);
    QTest::newRow("note version too short") << u32(l.note + 4, 4);
    QTest::newRow("other note type") << u32(l.note + 8, 2);
    QTest::newRow("other owner") << byte(l.note + 12, 'q');
#endif
}

void TestFileVersion::rejectsBrokenElf()
{
#ifdef Q_OS_WIN
    QSKIP("the version note is read only from ELF files");
#endif
    QFETCH(QByteArray, content);
    const QString path = writeFile("broken", content);
    QVERIFY(!path.isEmpty());
    verifyRejected(path);
}

void TestFileVersion::versionText_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("expected");

    QTest::newRow("2.5.13.7") << QStringLiteral(STAMPED_A_PATH) << QStringLiteral("2.5.13.7");
    QTest::newRow("10.0.65535.0") << QStringLiteral(STAMPED_B_PATH)
                                  << QStringLiteral("10.0.65535.0");
    QTest::newRow("no version") << QCoreApplication::applicationFilePath()
                                << QStringLiteral("1.0.0.0");
    QTest::newRow("missing file") << m_Dir.filePath("missing") << QStringLiteral("1.0.0.0");
}

void TestFileVersion::versionText()
{
    QFETCH(QString, path);
    QFETCH(QString, expected);
    QCOMPARE(applicationVersionText(path), expected);
}

QTEST_GUILESS_MAIN(TestFileVersion)
#include "tst_fileversion.moc"
