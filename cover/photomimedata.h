#pragma once

#include <QString>

class QMimeData;

// The one local image file that a drag or the clipboard carries (as file
// managers copy and drag files), else an empty string.
QString imageFileIn(const QMimeData *p_Data);
