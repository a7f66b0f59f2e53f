#pragma once

#include <QGraphicsView>

class PreflightNotes;
class QPosterScene;
class ZoomNote;

// The live preview: shows the whole cover page, fitted to the widget on
// every resize, on a grey background without scroll bars; Ctrl and the
// wheel zoom the photo about the point under the mouse. An image file
// dropped on it becomes the cover photo; a cover file is handed on.
class QPosterView : public QGraphicsView
{
    Q_OBJECT

public:
    explicit QPosterView(QWidget *parent);

    // Tells for a moment, in the margin, how the photo is framed now.
    void showPhotoFraming();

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
    void wheelEvent(QWheelEvent *event) override;

private:
    QPosterScene *m_Scene;
    PreflightNotes *m_Notes;
    ZoomNote *m_ZoomNote;
};
