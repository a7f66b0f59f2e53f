#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The real program run as a user runs it from a shell with no display: no
// DISPLAY, no WAYLAND_DISPLAY and no platform chosen for it.
struct QuillbayRun
{
    int exitCode = -1;
    QByteArray output;
    QByteArray errors;
};

QuillbayRun runQuillbay(const QStringList &p_Arguments, const QString &p_Folder = QString());

// The environment of such a run, for tests that start the program themselves.
QStringList quillbayEnvironment();
