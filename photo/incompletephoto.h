#pragma once

#include <QByteArray>

// Whether an image file of the given format (as QImageReader names it) ends
// before its pixel data does. Some decoders fill what is missing with black
// or grey and say so at most in a log message, which the user may never see
// and which logging rules can switch off; the file's own structure tells.
bool photoEndsEarly(const QByteArray &p_Format, const QByteArray &p_File);
