#pragma once

// Layout of the ELF note that carries the program's version on platforms
// without Windows version resources. versionnote.cpp writes it into the
// executable; fileversion_elf.cpp looks for it in the PT_NOTE segments.
//
// The note is a standard ELF note: namesz, descsz and type as 32-bit words,
// the owner name with its terminating NUL padded to a multiple of four, then
// the descriptor: major, minor, build and revision as little-endian 16-bit
// numbers, which is why each part is limited to 0..65535 like a Windows
// file version.

namespace quillbay_note {

constexpr char OwnerName[] = "Quillbay"; // namesz counts the terminating NUL
constexpr unsigned OwnerNameSize = sizeof(OwnerName);
constexpr unsigned VersionType = 1;
constexpr unsigned VersionDescSize = 8;

} // namespace quillbay_note
