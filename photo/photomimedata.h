#pragma once

#include <QString>

class QMimeData;

// The one local file that a drag or the clipboard carries (as file managers
// copy and drag files), else an empty string. Its name alone: whatever it
// is, it is told when it is read.
QString localFileIn(const QMimeData *p_Data);
// The same, when that file is a regular file whose first bytes are an image's.
QString imageFileIn(const QMimeData *p_Data);
