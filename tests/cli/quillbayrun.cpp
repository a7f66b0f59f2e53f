#include "quillbayrun.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

QStringList quillbayEnvironment()
{
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        environment.remove(QString::fromLatin1(name));
    // English messages, whatever the machine's language.
    environment.insert(QStringLiteral("LANGUAGE"), QStringLiteral("en"));
    // Without one, every Qt program says so on its standard error.
    static const QTemporaryDir runtime;
    if (!environment.contains(QStringLiteral("XDG_RUNTIME_DIR")))
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime.path());
    return environment.toStringList();
}

QuillbayRun runQuillbay(const QStringList &p_Arguments, const QString &p_Folder)
{
    QProcess process;
    process.setEnvironment(quillbayEnvironment());
    if (!p_Folder.isEmpty())
        process.setWorkingDirectory(p_Folder);
    process.start(QStringLiteral(QUILLBAY_PROGRAM), p_Arguments);
    QuillbayRun run;
    if (!process.waitForFinished(120000) || process.exitStatus() != QProcess::NormalExit)
        return run;
    run.exitCode = process.exitCode();
    run.output = process.readAllStandardOutput();
    run.errors = process.readAllStandardError();
    return run;
}
