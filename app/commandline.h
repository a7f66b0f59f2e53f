#pragma once

#include <QString>
#include <QStringList>

// The file named on the command line (a cover, or an image for the photo),
// or an empty string. --help and --version are answered here, and then the
// process exits, as it does on an unknown option.
QString fileFromCommandLine(const QStringList &p_Arguments);
