#pragma once

#include <QMetaType>
#include <QString>

// Files that are not regular files, as anyone may name them to the program.
enum class SpecialFile
{
    LinkToDevZero, // a symbolic link to /dev/zero, which never ends
    NamedPipe,     // a FIFO that no one writes to, which blocks a plain open
    Socket,        // a Unix socket, which open() refuses
    Folder,        // a folder, named as a file would be
};
Q_DECLARE_METATYPE(SpecialFile)

// Makes p_Path that kind of file; false when it cannot be made here.
bool makeSpecialFile(SpecialFile p_Kind, const QString &p_Path);
