#include "textblock.h"

TextBlock::TextBlock(QGraphicsItem *p_First, QGraphicsItem *p_Second)
{
    addToGroup(p_First);
    addToGroup(p_Second);
    fitTexts();
}

void TextBlock::fitTexts()
{
    const QRectF span = childrenBoundingRect();
    if (span == m_Span)
        return;
    // Before the change: the scene still needs the old span to repaint it.
    prepareGeometryChange();
    m_Span = span;
}

QRectF TextBlock::boundingRect() const
{
    return m_Span;
}
