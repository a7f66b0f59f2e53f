#include "qposterscene.h"

#include "busycursor.h"
#include "graphicsphotoitem.h"
#include "photoloader.h"

#include <QDebug>

namespace {
// How close the photo's extent must come to the page's to snap to its edge.
constexpr double SnapTolerance = 10.0;
} // namespace

// A file that cannot be shown leaves the current photo exactly as it was.
void QPosterScene::openPhoto(QString p_FileName)
{
    QPixmap pixmap;
    QString error;
    {
        BusyCursor busy;
        LoadedPhoto photo = loadPhoto(p_FileName);
        error = photo.error;
        if (error.isEmpty())
            pixmap = QPixmap::fromImage(std::move(photo.image));
    }
    if (!error.isEmpty()) {
        emit photoNotOpened(p_FileName, error);
        return;
    }

    m_Rotation = 0.0;
    m_Scale = 1.0;
    m_Photo->resetTransform();
    // The photo keeps its full resolution; only the item's scale fits it to the page.
    m_Photo->setPixmap(pixmap);

    const QRectF page = sceneRect();
    const QRectF bounds = m_Photo->boundingRect();
    double scale = page.width() / bounds.width();
    if (bounds.width() > bounds.height())
        scale = page.height() / bounds.height();
    m_Photo->setScale(scale);
    if (scale <= 1.0)
        emit scaleCalculated(static_cast<int>(scale * 1000));
}

void QPosterScene::photoMoved(GraphicsPhotoItem *)
{
    const QRectF page = sceneRect();
    const QRectF bounds = m_Photo->sceneBoundingRect();
    const auto near = [](double p_Value, double p_Target) {
        return p_Target - SnapTolerance < p_Value && p_Value < p_Target + SnapTolerance;
    };
    if (near(bounds.height(), page.height())) {
        if (m_Photo->y() != 0.0)
            m_Photo->setPos(m_Photo->x(), 0.0);
    } else if (near(bounds.width(), page.width())) {
        if (m_Photo->x() != 0.0)
            m_Photo->setPos(0.0, m_Photo->y());
    }

    const auto rightEdge = [this] {
        return m_Photo->mapToScene(m_Photo->boundingRect().topRight()).x();
    };
    qDebug() << rightEdge() << page.width();

    const double right = rightEdge();
    if (right < page.width()) {
        m_Photo->moveBy(page.width() - right, 0.0);
    } else {
        const double left = m_Photo->mapToScene(m_Photo->boundingRect().topLeft()).x();
        if (left > 0.0)
            m_Photo->moveBy(-left, 0.0);
    }
}
