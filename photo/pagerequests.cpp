#include "pagerequests.h"

#ifdef Q_OS_LINUX
#include <sys/mman.h>
#include <unistd.h>
#endif

bool markHugePages(void *p_Start, size_t p_Length)
{
#ifdef Q_OS_LINUX
    const auto start = reinterpret_cast<quintptr>(p_Start);
    const quintptr firstHuge = wholeHugePages(start);
    const quintptr lastHuge = (start + p_Length) & ~(HugePageSize - 1);
    return lastHuge > firstHuge &&
           madvise(reinterpret_cast<void *>(firstHuge), lastHuge - firstHuge, MADV_HUGEPAGE) == 0;
#else
    Q_UNUSED(p_Start);
    Q_UNUSED(p_Length);
    return false;
#endif
}

bool canFaultIn()
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    return true;
#else
    return false;
#endif
}

void faultInForWriting(void *p_Start, size_t p_Length)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    // The request takes whole pages; older kernels refuse it with EINVAL, and
    // the pages are then faulted in by the first writes, as they always were.
    const auto start = reinterpret_cast<quintptr>(p_Start);
    const quintptr firstPage = start & ~(quintptr(sysconf(_SC_PAGESIZE)) - 1);
    madvise(reinterpret_cast<void *>(firstPage), start + p_Length - firstPage,
            MADV_POPULATE_WRITE);
#else
    Q_UNUSED(p_Start);
    Q_UNUSED(p_Length);
#endif
}
