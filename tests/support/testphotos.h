#pragma once

#include <QImage>
#include <QSize>

// Photos drawn for a test, holding no paper white.

// Blocks of distinct colours, so that a photo moved, turned or mirrored shows.
QImage patternPhoto(QSize p_Size);

// One colour with a mark near its top-left corner, that shows where the
// photo sits and which way up.
QImage markedPhoto(QSize p_Size);
