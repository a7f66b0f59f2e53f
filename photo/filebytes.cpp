#include "filebytes.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif
#ifdef Q_OS_LINUX
#include <sys/mman.h>
#endif

namespace {
enum class Limit
{
    RefuseLarger,
    ReadHead,
};

FileBytes fault(FileBytes::Fault p_Fault)
{
    FileBytes result;
    result.fault = p_Fault;
    return result;
}

// Up to p_Room bytes of the file. A camera photo read into fresh memory
// spends most of its time in the kernel: thousands of page faults, and a copy
// that misses the TLB on every page. So a large buffer is marked for
// transparent huge pages wherever whole ones fit in it, and faulted in with
// one request before the read fills it: a 4 MB photo then reads in a third of
// the time. Without the kernel's help it is read as any other.
QByteArray readUpTo(QFile &p_File, qint64 p_Room)
{
#if defined(Q_OS_LINUX) && defined(MADV_POPULATE_WRITE)
    constexpr quintptr HugePageSize = quintptr(2) << 20;
    if (p_Room >= qint64(HugePageSize) && p_Room <= std::numeric_limits<int>::max() / 2) {
        QByteArray bytes(int(p_Room), Qt::Uninitialized);
        const auto start = reinterpret_cast<quintptr>(bytes.data());
        const quintptr end = start + quintptr(p_Room);
        const quintptr firstHuge = (start + HugePageSize - 1) & ~(HugePageSize - 1);
        const quintptr lastHuge = end & ~(HugePageSize - 1);
        if (lastHuge > firstHuge)
            madvise(reinterpret_cast<void *>(firstHuge), lastHuge - firstHuge, MADV_HUGEPAGE);
        const quintptr firstPage = start & ~(quintptr(sysconf(_SC_PAGESIZE)) - 1);
        madvise(reinterpret_cast<void *>(firstPage), end - firstPage, MADV_POPULATE_WRITE);
        bytes.resize(int(qMax(p_File.read(bytes.data(), p_Room), qint64(0))));
        return bytes;
    }
#endif
    return p_File.read(p_Room);
}

// Reads the whole file of p_Size bytes, or its head of p_MaxBytes. A file
// that shrank meanwhile, or grew while read whole, is unreadable.
FileBytes readOpen(QFile &p_File, qint64 p_Size, qint64 p_MaxBytes, Limit p_Limit)
{
    if (p_Limit == Limit::RefuseLarger && p_Size > p_MaxBytes)
        return fault(FileBytes::TooLarge);
    const qint64 wanted = qMin(p_Size, p_MaxBytes);
    FileBytes result;
    result.bytes = readUpTo(p_File, p_Limit == Limit::ReadHead ? wanted : wanted + 1);
    if (result.bytes.size() != wanted)
        return fault(FileBytes::Unreadable);
    return result;
}

FileBytes readRegularFile(const QString &p_FileName, qint64 p_MaxBytes, Limit p_Limit)
{
#ifdef Q_OS_UNIX
    // Opened without blocking, so a pipe with no writer cannot hold the
    // caller, and checked on the descriptor, so the path cannot be swapped
    // between the check and the read.
    const int fd = ::open(QFile::encodeName(p_FileName).constData(),
                          O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return fault(FileBytes::Missing);
        // What opening a socket gives.
        if (errno == ENXIO)
            return fault(FileBytes::NotRegular);
        return fault(FileBytes::Unreadable);
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return fault(FileBytes::Unreadable);
    }
    if (!S_ISREG(status.st_mode)) {
        ::close(fd);
        return fault(S_ISDIR(status.st_mode) ? FileBytes::Folder : FileBytes::NotRegular);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fault(FileBytes::Unreadable);
    }
    return readOpen(file, status.st_size, p_MaxBytes, p_Limit);
#else
    const QFileInfo info(p_FileName);
    if (!info.exists())
        return fault(FileBytes::Missing);
    if (info.isDir())
        return fault(FileBytes::Folder);
    if (!info.isFile())
        return fault(FileBytes::NotRegular);
    QFile file(p_FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fault(FileBytes::Unreadable);
    return readOpen(file, info.size(), p_MaxBytes, p_Limit);
#endif
}
} // namespace

FileBytes readFileBytes(const QString &p_FileName, qint64 p_MaxBytes)
{
    return readRegularFile(p_FileName, p_MaxBytes, Limit::RefuseLarger);
}

FileBytes readFileHead(const QString &p_FileName, qint64 p_MaxBytes)
{
    return readRegularFile(p_FileName, p_MaxBytes, Limit::ReadHead);
}
