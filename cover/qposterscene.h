#pragma once

#include "coverstate.h"

#include <QColor>
#include <QFont>
#include <QGraphicsScene>
#include <QPixmap>
#include <QString>

#include <functional>

class GraphicsPhotoItem;
class QGraphicsItem;
class QGraphicsRectItem;
class QGraphicsTextItem;
class QUndoStack;
class TextBlock;
struct LoadedPhoto;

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

    // The cover's one undo history: every change made to the cover is a step.
    QUndoStack *history() const { return m_History; }

    // The whole cover; the body text as the scene holds it, which the window
    // replaces with the editor's plain text.
    CoverState state() const;
    // Everything of p_State but the body text, which reaches the scene
    // through the window's editor. When the photo cannot be shown, returns
    // the reason and changes nothing.
    QString restore(const CoverState &p_State);

    CoverPhotoState photoState() const;
    // The items as drawn, for checks of how the cover will print.
    const GraphicsPhotoItem *photoItem() const { return m_Photo; }
    // Title, subtitle, header and body text, in that order.
    QList<const QGraphicsTextItem *> textItems() const
    {
        return {m_Title, m_SubTitle, m_Header, m_Text};
    }
    // Shows p_State's photo where it was placed. When its bytes cannot be
    // shown, returns the reason and changes nothing.
    QString showPhoto(const CoverPhotoState &p_State);
    // A photo decoded already, placed as an opened photo file is.
    void placeDecodedPhoto(LoadedPhoto p_Photo, const QString &p_Name);
    // Framing the photo: each change is one step of the history and leaves
    // the photo placed by the rules of a drag. Zooming keeps p_About, a
    // point of the page, where it is; steps of one burst (p_Burst, the
    // wheel's) merge into one.
    void zoomPhoto(double p_Factor, QPointF p_About, bool p_Burst = false);
    void zoomPhotoIn();
    void zoomPhotoOut();
    void fitPhotoToPage();
    void turnPhotoLeft();
    void turnPhotoRight();
    void flipPhotoHorizontal();
    // Zooms just enough for the photo to cover the print bleed beyond
    // every trim edge that it reaches.
    void fillPhotoBleed();
    // The trim edges that the photo reaches without covering the bleed beyond.
    Qt::Edges photoEdgesShortOfBleed() const;
    // Shows p_State's placement and framing of the photo already shown.
    void framePhoto(const CoverPhotoState &p_State);
    // Moves the photo one step towards p_Direction, (-1, 0) for left, as a
    // drag would, and places it by the same rules.
    void nudgePhoto(QPointF p_Direction);

signals:
    void scaleCalculated(int);
    void resetPosition();
    void photoNotOpened(QString p_FileName, QString p_Reason);

public slots:
    void openPhoto(QString p_FileName);
    // A copied image file: the same as opening it, but a paste in the history.
    void pastePhotoFile(QString p_FileName);
    // A photo that is not a file of its own, such as a pasted image, as
    // encoded bytes; p_Name says in a warning what could not be opened.
    void openPhotoData(QByteArray p_Bytes, QString p_Name);
    void removePhoto();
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

protected:
    void mousePressEvent(QGraphicsSceneMouseEvent *event) override;
    void mouseReleaseEvent(QGraphicsSceneMouseEvent *event) override;

private:
    void placePhotoFile(const QString &p_FileName, const QString &p_Step);
    void placeNewPhoto(LoadedPhoto p_Photo, const QString &p_Name, const QString &p_Step);
    void placePhoto();
    void snapPhoto();
    void keepPhotoOnPage();
    void bringBlockBack(QGraphicsItem *p_Block);
    void movePhotoBy(double p_Dx, double p_Dy);
    QString moveStepName(const QGraphicsItem *p_Item) const;
    void layoutTitleBlock();
    void layoutHeaderBlock();
    void rotatePhotoBy(double p_Degrees);
    void changeFraming(const QString &p_Step, const std::function<void()> &p_Change,
                       bool p_Burst = false);
    void setPhotoZoom(double p_Zoom, QPointF p_About);
    void turnPhoto(bool p_Clockwise);
    QSizeF framedPhotoSize() const;
    QPointF photoCornerOnPage(bool p_Right) const;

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
    TextBlock *m_TitleGroup = nullptr;
    TextBlock *m_HeaderGroup = nullptr;
    double m_Rotation = 0.0;
    double m_Zoom = 1.0;
    int m_QuarterTurns = 0;
    bool m_Mirrored = false;
    // The photo's file as it was opened, kept for undo and cover files.
    QByteArray m_PhotoBytes;
    QUndoStack *m_History = nullptr;
    // Where the movable items were when the mouse went down.
    QList<QPair<QGraphicsItem *, QPointF>> m_PressPositions;
};
