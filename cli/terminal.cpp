#include "terminal.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cstdio>

#ifdef Q_OS_WIN
#include <io.h>
#define isatty _isatty
#define fileno _fileno
#else
#include <unistd.h>
#endif

QString programName()
{
    const QStringList arguments = QCoreApplication::arguments();
    return arguments.isEmpty() ? QStringLiteral("quillbay")
                               : QFileInfo(arguments.first()).fileName();
}

void printMessage(const QString &p_Message)
{
    std::fputs(QStringLiteral("%1: %2\n").arg(programName(), p_Message).toLocal8Bit().constData(),
               stderr);
    std::fflush(stderr);
}

void printOutput(const QString &p_Text)
{
    std::fputs(p_Text.toLocal8Bit().constData(), stdout);
    std::fflush(stdout);
}

bool errorsOnTerminal()
{
    return isatty(fileno(stderr)) != 0;
}

void redrawLine(const QString &p_Line)
{
    // Carriage return, the line, and an erase to its end (ECMA-48 EL).
    std::fputs(("\r" + p_Line + "\x1b[K").toLocal8Bit().constData(), stderr);
    std::fflush(stderr);
}
