// A Quillbay window's stand-in for the record store's tests: keeps the cover
// "Left behind" in a record of the recovery folder named on its command line,
// prints the record's path, and then either dies at once, as a killed
// program does, or lives on until its standard input closes.
//
//   recoveryowner FOLDER die|live

#include "recoveryrecord.h"

#include <QCoreApplication>
#include <QFile>
#include <QTextStream>

#include <cstdio>
#include <unistd.h>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const QStringList arguments = QCoreApplication::arguments();
    if (arguments.size() != 3)
        return 2;
    RecoveryRecord record(arguments.at(1));
    CoverState state;
    state.title.text = QStringLiteral("Left behind");
    for (CoverTextState *text : {&state.title, &state.subTitle, &state.header, &state.text})
        text->font.setPointSizeF(40.0);
    if (!record.keepNow(state, QStringLiteral("/covers/left.quillbay")).isEmpty())
        return 1;
    std::printf("%s\n", qPrintable(record.path()));
    std::fflush(stdout);
    if (arguments.at(2) == QLatin1String("live")) {
        QFile input;
        input.open(stdin, QIODevice::ReadOnly);
        input.readAll();
    }
    // No destructor runs: the record and its lock stay as a crash leaves them.
    _exit(0);
}
