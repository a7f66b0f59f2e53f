#pragma once

#include <QString>

// The name a save dialog starts on for a file of p_Suffix made from the
// cover: beside the cover's own file and named after it once it has one,
// else after the cover's title.
QString suggestedFileName(const QString &p_CoverFileName, const QString &p_Title,
                          const QString &p_Suffix);
