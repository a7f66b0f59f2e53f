#pragma once

#include <QFont>

// A cover text's font as the font dialog shows it: as it prints. The dialog
// starts on the family that is actually drawn (a family the system
// substitutes, such as Calibri, is in none of its lists), its style, and
// the size in points on the printed page rather than in the cover's units.
class PrintedFont
{
public:
    // p_PointsPerUnit: how many printed points one unit of the cover spans.
    PrintedFont(const QFont &p_Cover, double p_PointsPerUnit);

    QFont shown() const { return m_Shown; }
    // The cover's font once the dialog hands back p_Chosen: only what the
    // user changed there changes, so a dialog left as it was, accepted or
    // not, gives back the cover's own font.
    QFont cover(const QFont &p_Chosen) const;

private:
    QFont m_Cover;
    double m_PointsPerUnit;
    QFont m_Shown;
};
