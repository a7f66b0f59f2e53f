#include "filebytes.h"

#include "pagerequests.h"

#include <QFile>
#include <QFileInfo>

#include <limits>

#ifdef Q_OS_UNIX
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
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
    if (p_Room < qint64(HugePageSize) || p_Room > std::numeric_limits<int>::max() / 2)
        return p_File.read(p_Room);
    QByteArray bytes(int(p_Room), Qt::Uninitialized);
    markHugePages(bytes.data(), size_t(p_Room));
    faultInForWriting(bytes.data(), size_t(p_Room));
    bytes.resize(int(qMax(p_File.read(bytes.data(), p_Room), qint64(0))));
    return bytes;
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
