#include "qposterscene.h"

#include "covercommands.h"
#include "coverpdf.h"
#include "graphicsphotoitem.h"
#include "photoframing.h"

#include <QUndoStack>

#include <cmath>

namespace {
// One step of the keys, the menu and the wheel's notch.
constexpr double ZoomStep = 1.25;
// A hair more than the bleed, so that its last row of pixels is covered too.
constexpr double BleedMargin = 0.5;

bool samePlacement(const CoverPhotoState &p_One, const CoverPhotoState &p_Other)
{
    return p_One.pos == p_Other.pos && p_One.scale == p_Other.scale && p_One.zoom == p_Other.zoom &&
           p_One.quarterTurns == p_Other.quarterTurns && p_One.mirrored == p_Other.mirrored;
}

// The print bleed in units of the page.
double bleedUnits(const QRectF &p_Page)
{
    return CoverBleedPoints * p_Page.width() / CoverTrimPoints.width();
}
} // namespace

void QPosterScene::framePhoto(const CoverPhotoState &p_State)
{
    m_Zoom = p_State.zoom;
    m_QuarterTurns = p_State.quarterTurns;
    m_Mirrored = p_State.mirrored;
    m_Photo->setTransform(
        framingTransform(m_Photo->boundingRect().size(), m_QuarterTurns, m_Mirrored));
    m_Photo->setScale(p_State.scale);
    m_Photo->setPos(p_State.pos);
}

QSizeF QPosterScene::framedPhotoSize() const
{
    return m_Photo->transform().mapRect(m_Photo->boundingRect()).size();
}

void QPosterScene::changeFraming(const QString &p_Step, const std::function<void()> &p_Change,
                                 bool p_Burst)
{
    if (m_Photo->pixmap().isNull())
        return;
    const CoverPhotoState before = photoState();
    p_Change();
    placePhoto();
    const CoverPhotoState after = photoState();
    if (!samePlacement(before, after))
        m_History->push(new FramingCommand(p_Step, this, before, after, p_Burst));
}

void QPosterScene::setPhotoZoom(double p_Zoom, QPointF p_About)
{
    const QPointF held = m_Photo->mapFromScene(p_About);
    m_Zoom = p_Zoom;
    m_Photo->setScale(fitScale(sceneRect(), framedPhotoSize()) * p_Zoom);
    const QPointF moved = m_Photo->mapToScene(held);
    m_Photo->moveBy(p_About.x() - moved.x(), p_About.y() - moved.y());
}

void QPosterScene::zoomPhoto(double p_Factor, QPointF p_About, bool p_Burst)
{
    if (!std::isfinite(p_Factor) || p_Factor <= 0.0)
        return;
    const QString step = p_Burst          ? tr("Zoom Photo")
                         : p_Factor > 1.0 ? tr("Zoom In")
                                          : tr("Zoom Out");
    changeFraming(
        step, [&] { setPhotoZoom(qBound(1.0, m_Zoom * p_Factor, MaxPhotoZoom), p_About); },
        p_Burst);
}

void QPosterScene::zoomPhotoIn()
{
    zoomPhoto(ZoomStep, sceneRect().center());
}

void QPosterScene::zoomPhotoOut()
{
    zoomPhoto(1.0 / ZoomStep, sceneRect().center());
}

// Back to the fit about the middle of what shows of the photo.
void QPosterScene::fitPhotoToPage()
{
    const QPointF about = (m_Photo->sceneBoundingRect() & sceneRect()).center();
    changeFraming(tr("Fit to Page"), [&] { setPhotoZoom(1.0, about); });
}

// A quarter turn about the photo's centre; the turned photo is fitted afresh
// for its new shape.
void QPosterScene::turnPhoto(bool p_Clockwise)
{
    changeFraming(p_Clockwise ? tr("Rotate Right") : tr("Rotate Left"), [&] {
        const QPointF centre = m_Photo->sceneBoundingRect().center();
        m_QuarterTurns = turnedQuarters(m_QuarterTurns, m_Mirrored, p_Clockwise);
        m_Photo->setTransform(
            framingTransform(m_Photo->boundingRect().size(), m_QuarterTurns, m_Mirrored));
        m_Zoom = 1.0;
        m_Photo->setScale(fitScale(sceneRect(), framedPhotoSize()));
        const QPointF turned = m_Photo->sceneBoundingRect().center();
        m_Photo->moveBy(centre.x() - turned.x(), centre.y() - turned.y());
    });
}

void QPosterScene::turnPhotoLeft()
{
    turnPhoto(false);
}

void QPosterScene::turnPhotoRight()
{
    turnPhoto(true);
}

// Mirrored in place: the framed photo keeps its bounds.
void QPosterScene::flipPhotoHorizontal()
{
    changeFraming(tr("Flip Horizontal"), [&] {
        m_Mirrored = !m_Mirrored;
        m_Photo->setTransform(
            framingTransform(m_Photo->boundingRect().size(), m_QuarterTurns, m_Mirrored));
    });
}

Qt::Edges QPosterScene::photoEdgesShortOfBleed() const
{
    if (m_Photo->pixmap().isNull())
        return {};
    const QRectF page = sceneRect();
    return edgesShortOfBleed(m_Photo->sceneBoundingRect(), page, bleedUnits(page));
}

void QPosterScene::fillPhotoBleed()
{
    const Qt::Edges edges = photoEdgesShortOfBleed();
    if (!edges)
        return;
    const QRectF page = sceneRect();
    const QRectF photo = m_Photo->sceneBoundingRect();
    const QPointF about = (photo & page).center();
    const double growth = bleedGrowth(photo, page, bleedUnits(page) + BleedMargin, edges, about);
    changeFraming(tr("Fill Bleed"),
                  [&] { setPhotoZoom(qMin(m_Zoom * growth, MaxPhotoZoom), about); });
}
