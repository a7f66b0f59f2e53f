#pragma once

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

class GraphicsPhotoItem;
class QGraphicsItemGroup;
class QGraphicsRectItem;
class QGraphicsTextItem;

// The cover document: a fixed portrait page with one photo and four texts in
// two draggable blocks (title over subtitle, header over body text).
class QPosterScene : public QGraphicsScene
{
    Q_OBJECT

public:
    explicit QPosterScene(QObject *parent);

    QFont titleItemFont() const;
    QFont subTitleItemFont() const;
    QFont headerItemFont() const;
    QFont textItemFont() const;

    QColor titleColor() const { return m_TitleColor; }
    QColor subTitleColor() const { return m_SubTitleColor; }
    QColor headerColor() const { return m_HeaderColor; }
    QColor textColor() const { return m_TextColor; }

signals:
    void scaleCalculated(int);
    void resetPosition();
    void photoNotOpened(QString p_FileName, QString p_Reason);

public slots:
    void openPhoto(QString p_FileName);
    void scalePhoto(int p_Scale);
    void rotatePhotoLeft();
    void rotatePhotoRight();
    void photoMoved(GraphicsPhotoItem *p_Photo);
    void restoreState();
    void setBrightness(int p_Value);
    void setContrast(int p_Value);
    QPixmap cropSelection();
    void loadFaceSVG(QString p_FileName);
    void moveRight();
    void moveLeft();
    void moveUp();
    void moveDown();
    void setTitle(QString p_Text);
    void setSubTitle(QString p_Text);
    void setHeader(QString p_Text);
    void setText(QString p_Text);
    void setTitleColor(QColor p_Color);
    void setSubTitleColor(QColor p_Color);
    void setHeaderColor(QColor p_Color);
    void setTextColor(QColor p_Color);
    void setTitleItemFont(QFont p_Font);
    void setSubTitleItemFont(QFont p_Font);
    void setHeaderItemFont(QFont p_Font);
    void setTextItemFont(QFont p_Font);

private:
    void layoutTitleBlock();
    void layoutHeaderBlock();
    void rotatePhotoBy(double p_Degrees);

    double m_Scale = 1.0;
    QColor m_TitleColor;
    QColor m_SubTitleColor;
    QColor m_HeaderColor;
    QColor m_TextColor;
    GraphicsPhotoItem *m_Photo = nullptr;
    QGraphicsRectItem *m_Page = nullptr;
    QGraphicsTextItem *m_Title = nullptr;
    QGraphicsTextItem *m_SubTitle = nullptr;
    QGraphicsTextItem *m_Header = nullptr;
    QGraphicsTextItem *m_Text = nullptr;
    QGraphicsItemGroup *m_TitleGroup = nullptr;
    QGraphicsItemGroup *m_HeaderGroup = nullptr;
    double m_Rotation = 0.0;
};
