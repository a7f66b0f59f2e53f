#pragma once

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QString>
#include <QStringList>

// Whether the arguments ask for anything but the window: an export, a batch,
// help, the version, or something that is a usage error. Read before the
// application object exists, so that such a run can go without a display;
// arguments meant for the toolkit (single-dash words such as -platform) are
// the toolkit's to take, and leave the decision to CommandLine.
bool runsWithoutWindow(int argc, char **argv);

// The program's command line: a file for the window, or work done without
// one. Build it once the translations are installed, so that --help is in
// the user's language.
class CommandLine
{
    Q_DECLARE_TR_FUNCTIONS(CommandLine)

public:
    CommandLine();
    CommandLine(const CommandLine &) = delete;
    CommandLine &operator=(const CommandLine &) = delete;

    // Reads the arguments; true when they ask for the window, which then
    // opens file(), if any.
    bool opensWindow(const QStringList &p_Arguments);
    QString file() const { return m_File; }
    // Everything else: help, the version, a usage error, an export or a
    // batch. Returns the exit status (exitstatus.h).
    int run();

private:
    QString check();
    QString helpText() const;

    QCommandLineParser m_Parser;
    QCommandLineOption m_Help;
    QCommandLineOption m_Version;
    QCommandLineOption m_Export;
    QCommandLineOption m_Type;
    QCommandLineOption m_Set;
    QCommandLineOption m_Photo;
    QCommandLineOption m_Overwrite;
    QCommandLineOption m_Batch;
    QCommandLineOption m_Template;
    QCommandLineOption m_OutDir;
    QCommandLineOption m_Jobs;
    QCommandLineOption m_Worker;
    QStringList m_Arguments;
    QString m_File;
    QString m_Error;
};
