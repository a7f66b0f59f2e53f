// Feeds arbitrary files to the ELF version reader: it reads whatever program
// file it is pointed at, so no file may crash it, make it read out of bounds
// or make it allocate without limit.

#include "fileversion.h"
#include "fuzzinput.h"

#include <QString>

#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *p_Data, size_t p_Size)
{
    const QString path = writeFuzzInput(p_Data, p_Size, QStringLiteral(".elf"));
    const std::wstring widePath = path.toStdWString();

    // Values no 16-bit version part can have, to see what the reader wrote.
    constexpr unsigned Untouched = 0x10000;
    unsigned parts[4] = {Untouched, Untouched, Untouched, Untouched};
    const bool found = readFileVersion(widePath.c_str(), parts[0], parts[1], parts[2], parts[3]);
    for (unsigned part : parts) {
        if (found)
            fuzzCheck(part <= 0xFFFF, "a version part does not fit in 16 bits");
        else
            fuzzCheck(part == Untouched, "a failed read changed its outputs");
    }

    const QString text = applicationVersionText(path);
    if (found) {
        const QString expected =
            QStringLiteral("%1.%2.%3.%4").arg(parts[0]).arg(parts[1]).arg(parts[2]).arg(parts[3]);
        fuzzCheck(text == expected, "the version text differs from the version read");
    } else {
        fuzzCheck(text == QLatin1String("1.0.0.0"), "an unreadable version is not 1.0.0.0");
    }
    return 0;
}
