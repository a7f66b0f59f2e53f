#include "printedfont.h"

#include "coverjson.h"

#include <QFontInfo>
#include <QtGlobal>

namespace {
// The face a font is drawn in, whatever it was asked for by.
bool sameFace(const QFont &p_One, const QFont &p_Other)
{
    const QFontInfo one(p_One);
    const QFontInfo other(p_Other);
    return one.family() == other.family() && one.styleName() == other.styleName() &&
           one.weight() == other.weight() && one.italic() == other.italic();
}
} // namespace

PrintedFont::PrintedFont(const QFont &p_Cover, double p_PointsPerUnit)
    : m_Cover(p_Cover), m_PointsPerUnit(p_PointsPerUnit)
{
    const QFontInfo drawn(p_Cover);
    m_Shown = QFont(drawn.family());
    m_Shown.setStyleName(drawn.styleName());
    m_Shown.setWeight(QFont::Weight(drawn.weight()));
    m_Shown.setItalic(drawn.italic());
    m_Shown.setUnderline(p_Cover.underline());
    m_Shown.setStrikeOut(p_Cover.strikeOut());
    // The cover's units are the pixels its texts are laid out in.
    m_Shown.setPointSize(qMax(1, qRound(drawn.pixelSize() * m_PointsPerUnit)));
}

QFont PrintedFont::cover(const QFont &p_Chosen) const
{
    QFont font = m_Cover;
    if (!sameFace(p_Chosen, m_Shown)) {
        font.setFamily(p_Chosen.family());
        font.setStyleName(p_Chosen.styleName());
        font.setWeight(p_Chosen.weight());
        font.setItalic(p_Chosen.italic());
    }
    if (p_Chosen.pointSizeF() != m_Shown.pointSizeF()) {
        const int pixels = qRound(p_Chosen.pointSizeF() / m_PointsPerUnit);
        font.setPixelSize(qBound(1, pixels, MaxCoverPixelSize));
    }
    if (p_Chosen.underline() != m_Shown.underline())
        font.setUnderline(p_Chosen.underline());
    if (p_Chosen.strikeOut() != m_Shown.strikeOut())
        font.setStrikeOut(p_Chosen.strikeOut());
    return font;
}
