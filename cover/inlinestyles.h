#pragma once

#include <QString>

// Removes every double-quoted style attribute (any letter case) from HTML, so
// that text takes the font and colour of the item that shows it.
QString withoutInlineStyles(QString p_Html);
