#pragma once

#include <QGraphicsView>

class PreflightNotes;
class QPosterScene;

// The live preview: shows the whole cover page, fitted to the widget on
// every resize, on a grey background without scroll bars. An image file
// dropped on it becomes the cover photo; a cover file is handed on.
class QPosterView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QPosterView(QWidget *parent);

signals:
    void coverDropped(QString p_FileName);

public slots:
    QPosterScene *scene();
    void scale(int p_Scale);
    void resetPosition();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QPosterScene *m_Scene;
    PreflightNotes *m_Notes;
};
