#pragma once

#include <QIcon>
#include <QList>
#include <QSize>
#include <QString>

// An icon made of one image file per size, which knows its sizes without
// reading a file and decodes the files the first time anything draws it. The
// application's icon is set before its first window, but a platform that
// shows no icon, or takes it only once the window is on screen, should not
// pay for decoding at start-up.
struct SizedIconFile
{
    QSize size;
    QString fileName;
};
QIcon lazilyDecodedIcon(const QList<SizedIconFile> &p_Files);
