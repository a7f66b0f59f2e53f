#pragma once

// Helpers shared by the fuzz programs.

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QtGlobal>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

// A broken promise of the code under test. Aborting turns it into a crash
// that libFuzzer reports and saves the input of, like a memory error.
inline void fuzzCheck(bool p_Condition, const char *p_What)
{
    if (!p_Condition) {
        std::fprintf(stderr, "fuzz check failed: %s\n", p_What);
        std::abort();
    }
}

// Qt's warnings about broken input and the debug line of every photo
// placement would flood the log and slow every run down.
inline void silenceQtMessages()
{
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext &, const QString &) {});
}

// The path of the file that carries the inputs with the given suffix: one
// per suffix in a private folder made on first use, removed at a normal exit.
inline QString fuzzInputPath(const QString &p_Suffix)
{
    static QTemporaryDir dir;
    fuzzCheck(dir.isValid(), "cannot make a temporary folder for the inputs");
    return dir.filePath(QStringLiteral("input") + p_Suffix);
}

// Writes one input to its file, replacing the previous one, and returns the
// file's path. The code under test reads files, so the bytes go through the
// file system as a user's file would.
inline QString writeFuzzInput(const uint8_t *p_Data, size_t p_Size, const QString &p_Suffix)
{
    const QString path = fuzzInputPath(p_Suffix);
    QFile file(path);
    fuzzCheck(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "cannot write the input file");
    const qint64 written =
        file.write(reinterpret_cast<const char *>(p_Data), static_cast<qint64>(p_Size));
    fuzzCheck(written == static_cast<qint64>(p_Size), "cannot write the input file");
    return path;
}
