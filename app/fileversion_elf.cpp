// readFileVersion for ELF executables: finds the version note that
// versionnote.cpp puts into a PT_NOTE segment.
//
// The file may be anything the caller names, including a truncated or
// hostile one, so every offset and size read from it is checked against the
// file size before use, in 64-bit arithmetic that cannot overflow, and only
// the header, the program header table and the note segments are read.

#include "fileversion.h"
#include "versionnote.h"

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QtEndian>

#include <cstring>

namespace {

constexpr char ElfMagic[4] = {'\x7f', 'E', 'L', 'F'};
constexpr unsigned char ElfClass32 = 1;
constexpr unsigned char ElfClass64 = 2;
constexpr unsigned char ElfDataLittleEndian = 1;
constexpr quint32 ProgramTypeNote = 4;

// Real executables have a dozen program headers and a few hundred bytes of
// notes. A crafted file could point thousands of program headers at the same
// large range, so the notes share one budget instead of one per segment.
constexpr quint64 MaxTableSize = 1024 * 1024;
constexpr quint64 MaxNoteBytes = 1024 * 1024;

// Field positions that differ between the two ELF classes.
struct ElfLayout
{
    int headerSize;
    int phoffOffset;
    int phoffSize;
    int phentsizeOffset;
    int phnumOffset;
    quint64 phdrSize;
    int pOffsetOffset;
    int pFileszOffset;
    int pAlignOffset;
    int wordSize; // size of p_offset, p_filesz and p_align
};

constexpr ElfLayout Elf32Layout = {52, 28, 4, 42, 44, 32, 4, 16, 28, 4};
constexpr ElfLayout Elf64Layout = {64, 32, 8, 54, 56, 56, 8, 32, 48, 8};

quint16 read16(const char *p_Data)
{
    return qFromLittleEndian<quint16>(p_Data);
}

quint32 read32(const char *p_Data)
{
    return qFromLittleEndian<quint32>(p_Data);
}

quint64 readWord(const char *p_Data, int p_Size)
{
    return p_Size == 8 ? qFromLittleEndian<quint64>(p_Data) : read32(p_Data);
}

// True when [p_Offset, p_Offset + p_Size) lies inside a file of p_FileSize
// bytes; written so that no sum can wrap around.
bool fitsIn(quint64 p_Offset, quint64 p_Size, quint64 p_FileSize)
{
    return p_Offset <= p_FileSize && p_Size <= p_FileSize - p_Offset;
}

// The caller has checked the range against the file size.
bool readRange(QFile &p_File, quint64 p_Offset, quint64 p_Size, QByteArray &p_Out)
{
    if (!p_File.seek(static_cast<qint64>(p_Offset)))
        return false;
    p_Out = p_File.read(static_cast<qint64>(p_Size));
    return static_cast<quint64>(p_Out.size()) == p_Size;
}

// The values passed here are far below 2^63, so this cannot overflow.
quint64 alignUp(quint64 p_Value, quint64 p_Align)
{
    return (p_Value + p_Align - 1) & ~(p_Align - 1);
}

// Walks the notes of one PT_NOTE segment; a malformed note ends the walk.
// Padding is counted from the start of each note, as in binutils, which
// matters for 8-aligned segments where the 12-byte note header is not a
// multiple of the alignment.
bool findVersionNote(const QByteArray &p_Notes, quint64 p_Align, quint16 (&p_Version)[4])
{
    const char *const data = p_Notes.constData();
    const quint64 size = static_cast<quint64>(p_Notes.size());
    constexpr quint64 NoteHeaderSize = 12;
    quint64 pos = 0;
    while (fitsIn(pos, NoteHeaderSize, size)) {
        const quint64 nameSize = read32(data + pos);
        const quint64 descSize = read32(data + pos + 4);
        const quint32 type = read32(data + pos + 8);
        // pos is at most 1 MiB and both sizes below 2^32: no overflow.
        const quint64 nameOffset = pos + NoteHeaderSize;
        const quint64 descOffset = pos + alignUp(NoteHeaderSize + nameSize, p_Align);
        if (!fitsIn(descOffset, descSize, size))
            return false;

        if (type == quillbay_note::VersionType && nameSize == quillbay_note::OwnerNameSize &&
            descSize == quillbay_note::VersionDescSize &&
            std::memcmp(data + nameOffset, quillbay_note::OwnerName, nameSize) == 0) {
            for (int i = 0; i < 4; ++i)
                p_Version[i] = read16(data + descOffset + 2 * i);
            return true;
        }
        // May step past the end after the last note, which ends the loop.
        pos = alignUp(descOffset + descSize, p_Align);
    }
    return false;
}

bool readElfVersion(QFile &p_File, quint16 (&p_Version)[4])
{
    const qint64 signedFileSize = p_File.size();
    if (signedFileSize <= 0)
        return false;
    const quint64 fileSize = static_cast<quint64>(signedFileSize);

    const QByteArray header = p_File.read(Elf64Layout.headerSize);
    if (header.size() < 16 || std::memcmp(header.constData(), ElfMagic, sizeof(ElfMagic)) != 0)
        return false;
    const unsigned char elfClass = static_cast<unsigned char>(header[4]);
    const unsigned char elfData = static_cast<unsigned char>(header[5]);
    if (elfData != ElfDataLittleEndian)
        return false;
    const ElfLayout *layout = nullptr;
    if (elfClass == ElfClass32)
        layout = &Elf32Layout;
    else if (elfClass == ElfClass64)
        layout = &Elf64Layout;
    else
        return false;
    if (header.size() < layout->headerSize)
        return false;

    const char *const h = header.constData();
    const quint64 phoff = readWord(h + layout->phoffOffset, layout->phoffSize);
    const quint64 phentsize = read16(h + layout->phentsizeOffset);
    const quint64 phnum = read16(h + layout->phnumOffset);
    if (phnum == 0 || phentsize < layout->phdrSize)
        return false;
    // Both factors are below 2^16, so the product fits easily.
    const quint64 tableSize = phnum * phentsize;
    QByteArray table;
    if (tableSize > MaxTableSize || !fitsIn(phoff, tableSize, fileSize) ||
        !readRange(p_File, phoff, tableSize, table))
        return false;

    quint64 noteBudget = MaxNoteBytes;
    for (quint64 i = 0; i < phnum; ++i) {
        const char *const phdr = table.constData() + i * phentsize;
        if (read32(phdr) != ProgramTypeNote)
            continue;
        const quint64 offset = readWord(phdr + layout->pOffsetOffset, layout->wordSize);
        const quint64 fileSizeOfSegment = readWord(phdr + layout->pFileszOffset, layout->wordSize);
        const quint64 align = readWord(phdr + layout->pAlignOffset, layout->wordSize);
        if (fileSizeOfSegment > noteBudget)
            return false;
        noteBudget -= fileSizeOfSegment;
        QByteArray notes;
        if (!fitsIn(offset, fileSizeOfSegment, fileSize) ||
            !readRange(p_File, offset, fileSizeOfSegment, notes))
            continue;
        // Same rule as binutils: 8-aligned note segments pad to 8, all
        // others to 4.
        if (findVersionNote(notes, align == 8 ? 8 : 4, p_Version))
            return true;
    }
    return false;
}

} // namespace

bool readFileVersion(const wchar_t *p_Path, unsigned &p_Major, unsigned &p_Minor, unsigned &p_Build,
                     unsigned &p_Revision)
{
    if (p_Path == nullptr)
        return false;
    QFile file(QString::fromWCharArray(p_Path));
    if (!file.open(QIODevice::ReadOnly))
        return false;
    quint16 version[4] = {};
    if (!readElfVersion(file, version))
        return false;
    p_Major = version[0];
    p_Minor = version[1];
    p_Build = version[2];
    p_Revision = version[3];
    return true;
}
