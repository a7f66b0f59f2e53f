#include "commandline.h"

#include <QCommandLineParser>
#include <QCoreApplication>

QString fileFromCommandLine(const QStringList &p_Arguments)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QCoreApplication::translate("main", "Composes a magazine cover."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(
        QCoreApplication::translate("main", "file"),
        QCoreApplication::translate("main", "A cover to open, or an image for its photo."),
        QCoreApplication::translate("main", "[file]"));
    parser.process(p_Arguments);
    const QStringList files = parser.positionalArguments();
    return files.isEmpty() ? QString() : files.first();
}
