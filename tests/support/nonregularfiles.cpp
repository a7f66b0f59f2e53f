#include "nonregularfiles.h"

#include <QDir>
#include <QFile>

#ifdef Q_OS_UNIX
#include <cstring>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

namespace {
// The socket file stays after its descriptor is closed.
bool makeSocket(const QByteArray &p_Path)
{
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    if (size_t(p_Path.size()) >= sizeof(address.sun_path))
        return false;
    std::memcpy(address.sun_path, p_Path.constData(), size_t(p_Path.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0)
        return false;
    const bool bound = ::bind(fd, reinterpret_cast<sockaddr *>(&address), sizeof(address)) == 0;
    ::close(fd);
    return bound;
}
} // namespace
#endif

bool makeSpecialFile(SpecialFile p_Kind, const QString &p_Path)
{
#ifdef Q_OS_UNIX
    const QByteArray path = QFile::encodeName(p_Path);
    switch (p_Kind) {
    case SpecialFile::LinkToDevZero:
        return QFile::link(QStringLiteral("/dev/zero"), p_Path);
    case SpecialFile::NamedPipe:
        return ::mkfifo(path.constData(), 0600) == 0;
    case SpecialFile::Socket:
        return makeSocket(path);
    case SpecialFile::Folder:
        return QDir().mkdir(p_Path);
    }
#else
    Q_UNUSED(p_Kind);
    Q_UNUSED(p_Path);
#endif
    return false;
}
