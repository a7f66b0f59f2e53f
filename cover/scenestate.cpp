#include "qposterscene.h"

#include "textblock.h"

#include <QGraphicsTextItem>

CoverState QPosterScene::state() const
{
    const auto text = [](const QGraphicsTextItem *p_Item, const QColor &p_Color) {
        return CoverTextState{p_Item->toPlainText(), p_Color, p_Item->font()};
    };
    return {text(m_Title, m_TitleColor),
            text(m_SubTitle, m_SubTitleColor),
            text(m_Header, m_HeaderColor),
            text(m_Text, m_TextColor),
            m_TitleGroup->pos(),
            m_HeaderGroup->pos(),
            photoState()};
}

QString QPosterScene::restore(const CoverState &p_State)
{
    const QString error = showPhoto(p_State.photo);
    if (!error.isEmpty())
        return error;

    // A colour never chosen is drawn in a new text item's own colour.
    const QColor unchosen = QGraphicsTextItem().defaultTextColor();
    const auto colour = [&](QGraphicsTextItem *p_Item, QColor &p_Member, const QColor &p_Color) {
        p_Item->setDefaultTextColor(p_Color.isValid() ? p_Color : unchosen);
        p_Member = p_Color;
    };
    colour(m_Title, m_TitleColor, p_State.title.color);
    colour(m_SubTitle, m_SubTitleColor, p_State.subTitle.color);
    colour(m_Header, m_HeaderColor, p_State.header.color);
    colour(m_Text, m_TextColor, p_State.text.color);
    setTitleItemFont(p_State.title.font);
    setSubTitleItemFont(p_State.subTitle.font);
    setHeaderItemFont(p_State.header.font);
    setTextItemFont(p_State.text.font);
    // The body text comes through the window's editor, as typed text does.
    setTitle(p_State.title.text);
    setSubTitle(p_State.subTitle.text);
    setHeader(p_State.header.text);
    m_TitleGroup->setPos(p_State.titleBlockPos);
    m_HeaderGroup->setPos(p_State.headerBlockPos);
    return QString();
}
