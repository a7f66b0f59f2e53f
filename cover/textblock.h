#pragma once

#include <QGraphicsItemGroup>

// Two texts dragged as one block. A plain item group measures its children
// once, as they are added; the block is told after every change of its texts'
// size or place, so that it always spans them as they are now. The scene
// repaints a moved block's old place by that span.
class TextBlock : public QGraphicsItemGroup
{
public:
    TextBlock(QGraphicsItem *p_First, QGraphicsItem *p_Second);

    // Call after the texts have changed their size or their place in the block.
    void fitTexts();

    QRectF boundingRect() const override;

private:
    QRectF m_Span;
};
