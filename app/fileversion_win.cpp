// readFileVersion on Windows: the fixed part of the file's version resource.
// Kept free of Qt so that it can be built and checked on its own.

#include "fileversion.h"

#include <windows.h>

#include <memory>
#include <new>

bool readFileVersion(const wchar_t *p_Path, unsigned &p_Major, unsigned &p_Minor, unsigned &p_Build,
                     unsigned &p_Revision)
{
    if (p_Path == nullptr)
        return false;
    const DWORD size = GetFileVersionInfoSizeW(p_Path, nullptr);
    if (size == 0)
        return false; // no version resource
    std::unique_ptr<unsigned char[]> buffer(new (std::nothrow) unsigned char[size]);
    if (!buffer || !GetFileVersionInfoW(p_Path, 0, size, buffer.get()))
        return false;

    void *value = nullptr;
    UINT length = 0;
    if (!VerQueryValueW(buffer.get(), L"\\", &value, &length) || value == nullptr ||
        length < sizeof(VS_FIXEDFILEINFO))
        return false;
    const auto *info = static_cast<const VS_FIXEDFILEINFO *>(value);
    p_Major = HIWORD(info->dwFileVersionMS);
    p_Minor = LOWORD(info->dwFileVersionMS);
    p_Build = HIWORD(info->dwFileVersionLS);
    p_Revision = LOWORD(info->dwFileVersionLS);
    return true;
}
