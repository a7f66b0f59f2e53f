// Stamps the executable with its version as an ELF note (see versionnote.h).
// Only the executable links this file: put into a static library the object
// would be dropped, since nothing refers to it.

#include "versionnote.h"

#include <cstdint>

#if !defined(QUILLBAY_VERSION_MAJOR) || !defined(QUILLBAY_VERSION_MINOR) ||                        \
    !defined(QUILLBAY_VERSION_PATCH) || !defined(QUILLBAY_VERSION_TWEAK)
#error "QUILLBAY_VERSION_MAJOR/MINOR/PATCH/TWEAK must be defined by the build"
#endif

namespace {

constexpr unsigned long long VersionParts[] = {QUILLBAY_VERSION_MAJOR, QUILLBAY_VERSION_MINOR,
                                               QUILLBAY_VERSION_PATCH, QUILLBAY_VERSION_TWEAK};
static_assert(VersionParts[0] <= 0xFFFF && VersionParts[1] <= 0xFFFF && VersionParts[2] <= 0xFFFF &&
                  VersionParts[3] <= 0xFFFF,
              "each version part must fit in 16 bits");

constexpr std::uint8_t lowByte(unsigned long long p_Value)
{
    return static_cast<std::uint8_t>(p_Value & 0xFF);
}
constexpr std::uint8_t highByte(unsigned long long p_Value)
{
    return static_cast<std::uint8_t>((p_Value >> 8) & 0xFF);
}

struct VersionNote
{
    std::uint32_t nameSize;
    std::uint32_t descSize;
    std::uint32_t type;
    char name[12]; // "Quillbay\0" padded to a multiple of four
    // Spelled out byte by byte so that the note reads the same whatever the
    // host byte order is.
    std::uint8_t desc[quillbay_note::VersionDescSize];
};
static_assert(sizeof(VersionNote) == 12 + 12 + quillbay_note::VersionDescSize,
              "the note must have no padding of its own");
static_assert(quillbay_note::OwnerNameSize <= sizeof(VersionNote::name), "owner name does not fit");

// The section name starting with ".note" makes the assembler give it the
// SHT_NOTE type, and the linker then maps it into a PT_NOTE segment, which
// is where the reader looks. "used" keeps the otherwise unreferenced
// object alive through optimisation.
__attribute__((section(".note.quillbay.version"), used, aligned(4)))
const VersionNote g_VersionNote = {
    quillbay_note::OwnerNameSize,
    quillbay_note::VersionDescSize,
    quillbay_note::VersionType,
    {'Q', 'u', 'i', 'l', 'l', 'b', 'a', 'y', '\0', '\0', '\0', '\0'},
    {lowByte(VersionParts[0]), highByte(VersionParts[0]), lowByte(VersionParts[1]),
     highByte(VersionParts[1]), lowByte(VersionParts[2]), highByte(VersionParts[2]),
     lowByte(VersionParts[3]), highByte(VersionParts[3])},
};

} // namespace
