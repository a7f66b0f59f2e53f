#pragma once

#include <QString>

class QMimeData;

// The one local file that a drag or the clipboard carries (as file managers
// copy and drag files), else an empty string.
QString localFileIn(const QMimeData *p_Data);
// The same, when that file is an image.
QString imageFileIn(const QMimeData *p_Data);
