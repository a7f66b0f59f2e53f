#include "photoframing.h"

#include <QtGlobal>

#include <algorithm>

namespace {
// The placement rules leave a photo's edge exactly on the page's; this
// leaves room for the arithmetic of mapping it there.
constexpr double EdgeTolerance = 0.01;
} // namespace

QTransform framingTransform(QSizeF p_Size, int p_QuarterTurns, bool p_Mirrored)
{
    QTransform transform;
    transform.rotate(90.0 * p_QuarterTurns);
    const QRectF turned = transform.mapRect(QRectF(QPointF(0, 0), p_Size));
    transform *= QTransform::fromTranslate(-turned.left(), -turned.top());
    if (p_Mirrored)
        transform *= QTransform(-1, 0, 0, 1, turned.width(), 0);
    return transform;
}

double fitScale(const QRectF &p_Page, QSizeF p_Framed)
{
    return spansPageHeight(p_Framed) ? p_Page.height() / p_Framed.height()
                                     : p_Page.width() / p_Framed.width();
}

bool spansPageHeight(QSizeF p_Framed)
{
    return p_Framed.width() > p_Framed.height();
}

int turnedQuarters(int p_QuarterTurns, bool p_Mirrored, bool p_Clockwise)
{
    const int step = p_Clockwise != p_Mirrored ? 1 : 3;
    return (p_QuarterTurns + step) % 4;
}

Qt::Edges edgesShortOfBleed(const QRectF &p_Photo, const QRectF &p_Page, double p_Bleed)
{
    Qt::Edges edges;
    if (!p_Photo.intersects(p_Page))
        return edges;
    const double reach = EdgeTolerance;
    if (p_Photo.left() <= p_Page.left() + reach && p_Photo.left() > p_Page.left() - p_Bleed)
        edges |= Qt::LeftEdge;
    if (p_Photo.top() <= p_Page.top() + reach && p_Photo.top() > p_Page.top() - p_Bleed)
        edges |= Qt::TopEdge;
    if (p_Photo.right() >= p_Page.right() - reach && p_Photo.right() < p_Page.right() + p_Bleed)
        edges |= Qt::RightEdge;
    if (p_Photo.bottom() >= p_Page.bottom() - reach && p_Photo.bottom() < p_Page.bottom() + p_Bleed)
        edges |= Qt::BottomEdge;
    return edges;
}

double bleedGrowth(const QRectF &p_Photo, const QRectF &p_Page, double p_Bleed, Qt::Edges p_Edges,
                   QPointF p_About)
{
    // Growing about p_About moves each edge away from it in proportion.
    const auto need = [](double p_From, double p_Edge, double p_Target) {
        const double span = p_Edge - p_From;
        return qFuzzyIsNull(span) ? 1.0 : (p_Target - p_From) / span;
    };
    const QRectF target = p_Page.adjusted(-p_Bleed, -p_Bleed, p_Bleed, p_Bleed);
    double growth = 1.0;
    if (p_Edges & Qt::LeftEdge)
        growth = std::max(growth, need(p_About.x(), p_Photo.left(), target.left()));
    if (p_Edges & Qt::RightEdge)
        growth = std::max(growth, need(p_About.x(), p_Photo.right(), target.right()));
    if (p_Edges & Qt::TopEdge)
        growth = std::max(growth, need(p_About.y(), p_Photo.top(), target.top()));
    if (p_Edges & Qt::BottomEdge)
        growth = std::max(growth, need(p_About.y(), p_Photo.bottom(), target.bottom()));
    return growth;
}
