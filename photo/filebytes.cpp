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
FileBytes fault(FileBytes::Fault p_Fault)
{
    FileBytes result;
    result.fault = p_Fault;
    return result;
}

// Reads exactly p_Size bytes; a file that grew or shrank meanwhile is unreadable.
FileBytes readOpen(QFile &p_File, qint64 p_Size)
{
    FileBytes result;
    result.bytes = p_File.read(p_Size + 1);
    if (result.bytes.size() != p_Size)
        return fault(FileBytes::Unreadable);
    return result;
}
} // namespace

FileBytes readFileBytes(const QString &p_FileName, qint64 p_MaxBytes)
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
        return fault(FileBytes::Unreadable);
    }
    struct stat status = {};
    if (::fstat(fd, &status) != 0) {
        ::close(fd);
        return fault(FileBytes::Unreadable);
    }
    if (S_ISDIR(status.st_mode) || !S_ISREG(status.st_mode)) {
        ::close(fd);
        return fault(S_ISDIR(status.st_mode) ? FileBytes::Folder : FileBytes::NotRegular);
    }
    if (status.st_size > p_MaxBytes) {
        ::close(fd);
        return fault(FileBytes::TooLarge);
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly | QIODevice::Unbuffered, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return fault(FileBytes::Unreadable);
    }
    return readOpen(file, status.st_size);
#else
    const QFileInfo info(p_FileName);
    if (!info.exists())
        return fault(FileBytes::Missing);
    if (info.isDir())
        return fault(FileBytes::Folder);
    if (!info.isFile())
        return fault(FileBytes::NotRegular);
    if (info.size() > p_MaxBytes)
        return fault(FileBytes::TooLarge);
    QFile file(p_FileName);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fault(FileBytes::Unreadable);
    return readOpen(file, info.size());
#endif
}
