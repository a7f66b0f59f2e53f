#pragma once

#include <QString>
#include <QStringList>

// Three cover files written into p_Folder as the window saves them, each
// with what an export must carry over: coloured texts alone; a camera JPEG
// turned by its EXIF orientation, moved and scaled; a lossless photo with a
// body text of several lines and both text blocks moved. Returns their paths.
QStringList writeTestCovers(const QString &p_Folder);

// A small PNG photo of coloured blocks, so that a photo moved or turned shows.
QString writeTestPhoto(const QString &p_FileName, int p_Width, int p_Height);
