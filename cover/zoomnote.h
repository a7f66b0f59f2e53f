#pragma once

#include <QLabel>
#include <QTimer>

class QGraphicsView;

// A brief word on the photo's framing (its zoom and the pixels per inch it
// prints at) in the preview's grey margin, above the page or beside it. It
// never covers the page: where the margin has no room, it stays hidden. A
// widget over the view, so no output shows it, and mouse events pass through.
class ZoomNote : public QLabel
{
    Q_OBJECT

public:
    explicit ZoomNote(QGraphicsView *p_View);

    // Shows p_Text for a moment, from now.
    void showBriefly(const QString &p_Text);

private:
    QGraphicsView *m_View;
    QTimer m_Hide;
};
