#include "qposterscene.h"

#include "covercommands.h"
#include "graphicsphotoitem.h"
#include "inlinestyles.h"
#include "textblock.h"

#include <QBrush>
#include <QGraphicsRectItem>
#include <QGraphicsTextItem>
#include <QPen>
#include <QUndoStack>

namespace {
// 8.375 x 10.875 inches at 300 units per inch.
const QRectF PageRect(0.0, 0.0, 2512.5, 3262.5);
const QString CoverFontFamily = QStringLiteral("Calibri");
constexpr double NudgeStep = 5.0;

QGraphicsTextItem *createText(QGraphicsScene *p_Scene, const QString &p_Text, int p_PointSize)
{
    // The font goes first, so that the text is laid out once, in it.
    auto *item = new QGraphicsTextItem;
    item->setFont(QFont(CoverFontFamily, p_PointSize));
    item->setPlainText(p_Text);
    p_Scene->addItem(item);
    return item;
}

TextBlock *createBlock(QGraphicsScene *p_Scene, QGraphicsItem *p_First, QGraphicsItem *p_Second,
                       QPointF p_Position)
{
    auto *group = new TextBlock(p_First, p_Second);
    p_Scene->addItem(group);
    group->setFlag(QGraphicsItem::ItemIsMovable);
    group->setPos(p_Position);
    return group;
}
} // namespace

QPosterScene::QPosterScene(QObject *parent)
    : QGraphicsScene(parent), m_History(new QUndoStack(this))
{
    setSceneRect(PageRect);

    m_Page = new QGraphicsRectItem(PageRect);
    m_Page->setBrush(QBrush(Qt::white, Qt::SolidPattern));
    m_Page->setPen(Qt::NoPen);
    m_Page->setFlag(QGraphicsItem::ItemClipsChildrenToShape);
    addItem(m_Page);

    m_Photo = new GraphicsPhotoItem(this, m_Page);
    connect(m_Photo, SIGNAL(photoMoved(GraphicsPhotoItem *)), this,
            SLOT(photoMoved(GraphicsPhotoItem *)));

    m_Title = createText(this, QStringLiteral("Title"), 300);
    m_SubTitle = createText(this, QStringLiteral("Subtitle"), 100);
    m_Header = createText(this, QStringLiteral("Header"), 200);
    m_Text = createText(this, QStringLiteral("A lot of text."), 100);

    const QRectF rect = sceneRect();
    m_TitleGroup = createBlock(this, m_Title, m_SubTitle, {rect.width() / 15, rect.height() / 10});
    m_HeaderGroup =
        createBlock(this, m_Header, m_Text, {rect.width() / 15, (rect.height() / 10) * 7});
}

QFont QPosterScene::titleItemFont() const
{
    return m_Title->font();
}
QFont QPosterScene::subTitleItemFont() const
{
    return m_SubTitle->font();
}
QFont QPosterScene::headerItemFont() const
{
    return m_Header->font();
}
QFont QPosterScene::textItemFont() const
{
    return m_Text->font();
}

// The subtitle hangs under the title with the right edges lined up.
void QPosterScene::layoutTitleBlock()
{
    const QRectF title = m_Title->boundingRect();
    const QRectF subTitle = m_SubTitle->boundingRect();
    m_SubTitle->setPos(title.width() - subTitle.width(), title.height());
    m_TitleGroup->fitTexts();
}

// The body text sits left-aligned directly under the header.
void QPosterScene::layoutHeaderBlock()
{
    const QRectF header = m_Header->boundingRect();
    m_Text->setPos(header.left(), header.height());
    m_HeaderGroup->fitTexts();
}

void QPosterScene::setTitle(QString p_Text)
{
    m_Title->setPlainText(p_Text);
    layoutTitleBlock();
}

void QPosterScene::setSubTitle(QString p_Text)
{
    m_SubTitle->setPlainText(p_Text);
    layoutTitleBlock();
}

void QPosterScene::setHeader(QString p_Text)
{
    m_Header->setPlainText(p_Text);
    layoutHeaderBlock();
}

// The body arrives as the editor's HTML export; its inline styles would
// override the font and colour chosen for the body, so they are dropped.
void QPosterScene::setText(QString p_Text)
{
    m_Text->setHtml(withoutInlineStyles(p_Text));
    layoutHeaderBlock();
}

void QPosterScene::setTitleColor(QColor p_Color)
{
    m_Title->setDefaultTextColor(p_Color);
    m_TitleColor = p_Color;
}

void QPosterScene::setSubTitleColor(QColor p_Color)
{
    m_SubTitle->setDefaultTextColor(p_Color);
    m_SubTitleColor = p_Color;
}

void QPosterScene::setHeaderColor(QColor p_Color)
{
    m_Header->setDefaultTextColor(p_Color);
    m_HeaderColor = p_Color;
}

void QPosterScene::setTextColor(QColor p_Color)
{
    m_Text->setDefaultTextColor(p_Color);
    m_TextColor = p_Color;
}

void QPosterScene::setTitleItemFont(QFont p_Font)
{
    m_Title->setFont(p_Font);
    layoutTitleBlock();
}

void QPosterScene::setSubTitleItemFont(QFont p_Font)
{
    m_SubTitle->setFont(p_Font);
    layoutTitleBlock();
}

void QPosterScene::setHeaderItemFont(QFont p_Font)
{
    m_Header->setFont(p_Font);
    layoutHeaderBlock();
}

void QPosterScene::setTextItemFont(QFont p_Font)
{
    m_Text->setFont(p_Font);
    layoutHeaderBlock();
}

void QPosterScene::rotatePhotoBy(double p_Degrees)
{
    m_Rotation += p_Degrees;
    m_Photo->setRotation(m_Rotation);
}

void QPosterScene::rotatePhotoLeft()
{
    rotatePhotoBy(-90.0);
}
void QPosterScene::rotatePhotoRight()
{
    rotatePhotoBy(90.0);
}

// An arrow key is a small drag: the photo ends where a drag let go there
// would, so a nudge never uncovers what a drag could not.
void QPosterScene::nudgePhoto(QPointF p_Direction)
{
    const QPointF from = m_Photo->pos();
    m_Photo->moveBy(p_Direction.x() * NudgeStep, p_Direction.y() * NudgeStep);
    placePhoto();
    const QPointF to = m_Photo->pos();
    m_Photo->setPos(from);
    if (to != from)
        m_History->push(new MoveCommand(tr("Nudge Photo"), m_Photo, from, to));
}

// The meta-object's own nudges move by the step and nothing else.
void QPosterScene::movePhotoBy(double p_Dx, double p_Dy)
{
    const QPointF from = m_Photo->pos();
    m_History->push(new MoveCommand(tr("Nudge Photo"), m_Photo, from, from + QPointF(p_Dx, p_Dy)));
}

void QPosterScene::moveRight()
{
    movePhotoBy(NudgeStep / m_Scale, 0.0);
}
void QPosterScene::moveLeft()
{
    movePhotoBy(-NudgeStep / m_Scale, 0.0);
}
void QPosterScene::moveUp()
{
    movePhotoBy(0.0, -NudgeStep / m_Scale);
}
void QPosterScene::moveDown()
{
    movePhotoBy(0.0, NudgeStep / m_Scale);
}

// Reserved for photo editing tools; the cover offers none of them yet.
void QPosterScene::scalePhoto(int) {}
void QPosterScene::restoreState() {}
void QPosterScene::setBrightness(int) {}
void QPosterScene::setContrast(int) {}
void QPosterScene::loadFaceSVG(QString) {}
QPixmap QPosterScene::cropSelection()
{
    return QPixmap();
}
