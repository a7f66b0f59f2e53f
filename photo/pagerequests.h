#pragma once

#include <QtGlobal>

#include <cstddef>

// What the program asks of the kernel for its large buffers. Each request is
// a hint: where the platform or the kernel has no such request it is refused,
// and the buffer works as any other.

// The size of a transparent huge page on the kernels Quillbay runs on.
constexpr quintptr HugePageSize = quintptr(2) << 20;

// p_Bytes rounded up to whole huge pages (an address, to the next boundary).
constexpr quintptr wholeHugePages(quintptr p_Bytes)
{
    return (p_Bytes + HugePageSize - 1) & ~(HugePageSize - 1);
}

// Marks every whole huge page inside the range for transparent huge pages,
// before anything touches it; false when none fits or the kernel refuses.
bool markHugePages(void *p_Start, size_t p_Length);

// Whether this build can ask for faultInForWriting() at all.
bool canFaultIn();

// Faults the range's pages in as writes would, without writing a byte: the
// kernel's zeroing of fresh memory then happens here and now, in one request.
void faultInForWriting(void *p_Start, size_t p_Length);
