#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QSizeF>

// The cover's paper: 213 x 276 mm, the 8.375 x 10.875 inch page with a little
// room to trim, with the 10 point margins that a PDF printer starts from.
inline QPageSize coverPaperSize()
{
    return QPageSize(QSizeF(213.0, 276.0), QPageSize::Millimeter);
}

inline QPageLayout coverPaperLayout()
{
    return QPageLayout(coverPaperSize(), QPageLayout::Portrait, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Point);
}
