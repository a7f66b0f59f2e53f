#include "filebytes.h"

#include <QFile>
#include <QFileInfo>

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

// Reads the whole file of p_Size bytes, or its head of p_MaxBytes. A file
// that shrank meanwhile, or grew while read whole, is unreadable.
FileBytes readOpen(QFile &p_File, qint64 p_Size, qint64 p_MaxBytes, Limit p_Limit)
{
    if (p_Limit == Limit::RefuseLarger && p_Size > p_MaxBytes)
        return fault(FileBytes::TooLarge);
    const qint64 wanted = qMin(p_Size, p_MaxBytes);
    FileBytes result;
    result.bytes = p_File.read(p_Limit == Limit::ReadHead ? wanted : wanted + 1);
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
