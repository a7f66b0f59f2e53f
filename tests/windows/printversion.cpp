// Prints the fixed file version of the file named on the command line, or
// of this program when there is none, as "major.minor.build.revision".
// Exits with 1 and prints nothing on stdout when the file has no version.

#include "fileversion.h"

#include <windows.h>

#include <cstdio>
#include <vector>

int wmain(int argc, wchar_t **argv)
{
    std::vector<wchar_t> ownPath(MAX_PATH);
    const wchar_t *path = nullptr;
    if (argc > 1) {
        path = argv[1];
    } else {
        for (;;) {
            const DWORD length =
                GetModuleFileNameW(nullptr, ownPath.data(), static_cast<DWORD>(ownPath.size()));
            if (length == 0)
                return 2;
            if (length < ownPath.size())
                break;
            ownPath.resize(ownPath.size() * 2);
        }
        path = ownPath.data();
    }

    unsigned major = 0;
    unsigned minor = 0;
    unsigned build = 0;
    unsigned revision = 0;
    if (!readFileVersion(path, major, minor, build, revision)) {
        std::fprintf(stderr, "no version\n");
        return 1;
    }
    std::printf("%u.%u.%u.%u\n", major, minor, build, revision);
    return 0;
}
