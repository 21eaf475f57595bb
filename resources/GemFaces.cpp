#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/ItemPainters.h"

#include <QLinearGradient>

#include <cmath>

namespace zandrel::resgen {

namespace {

// Light falls from the upper left, as on every other face.
const QPointF kLightDirection(-0.6, -0.8);

struct GemCut {
    QPolygonF girdle;    // the gem's outline
    QPointF tableCentre; // where the flat top facet sits
    double tableScale;   // size of the top facet against the outline
};

// A polygon whose sides bow outward, traced with enough corners for smooth facets.
QPolygonF Bowed(const QPolygonF& polygon, double bulge) {
    QPolygonF traced = BulgedPolygon(polygon, bulge).toFillPolygon();
    if (traced.size() > 1 && traced.front() == traced.back()) {
        traced.removeLast();
    }
    return traced;
}

// Cuts about 26 across, each with its own outline: round, tall rectangle,
// triangle, tall lozenge, flat-topped hexagon, jewel, oval, pointed pentagon.
GemCut CutOf(int kind) {
    switch (kind) {
    case 1: // round brilliant
        return {RegularPolygon(kFaceCentre, 12, 12.6, 15.0), QPointF(14.6, 14.4), 0.52};
    case 2: // emerald cut
        return {QPolygonF({QPointF(9.8, 2.1), QPointF(20.2, 2.1), QPointF(24.2, 6.1),
                           QPointF(24.2, 23.9), QPointF(20.2, 27.9), QPointF(9.8, 27.9),
                           QPointF(5.8, 23.9), QPointF(5.8, 6.1)}),
                QPointF(14.6, 14.4), 0.55};
    case 3: // trillion
        return {Bowed(QPolygonF({QPointF(15.0, 2.1), QPointF(27.6, 24.0), QPointF(2.4, 24.0)}),
                      2.6),
                QPointF(15.0, 17.0), 0.45};
    case 4: // lozenge
        return {Bowed(QPolygonF({QPointF(15.0, 2.1), QPointF(26.0, 15.0), QPointF(15.0, 27.9),
                                 QPointF(4.0, 15.0)}),
                      2.4),
                QPointF(14.4, 14.2), 0.48};
    case 5: // hexagon, flat on top
        return {RegularPolygon(kFaceCentre, 6, 12.9, 30.0), QPointF(14.6, 14.4), 0.52};
    case 6: // classic jewel: flat crown, pointed pavilion
        return {QPolygonF({QPointF(6.4, 3.0), QPointF(23.6, 3.0), QPointF(27.9, 11.6),
                           QPointF(15.0, 27.6), QPointF(2.1, 11.6)}),
                QPointF(15.0, 11.0), 0.5};
    case 7: // oval
        return {EllipsePolygon(kFaceCentre, 16, 10.8, 12.9), QPointF(14.6, 14.2), 0.5};
    default: // pentagon, point up
        return {RegularPolygon(QPointF(15.0, 16.3), 5, 13.6, 0.0), QPointF(14.7, 15.8), 0.5};
    }
}

QColor FacetColour(const QColor& base, QPointF outwardNormal) {
    const double shade =
        outwardNormal.x() * kLightDirection.x() + outwardNormal.y() * kLightDirection.y();
    return shade >= 0.0 ? Lighter(base, 0.4 * shade) : Darker(base, 0.4 * -shade);
}

QPointF OutwardNormal(QPointF from, QPointF to, QPointF inside) {
    const QPointF edge = to - from;
    const double length = std::hypot(edge.x(), edge.y());
    QPointF normal(edge.y() / length, -edge.x() / length);
    const QPointF middle = (from + to) / 2.0;
    if (QPointF::dotProduct(normal, middle - inside) < 0.0) {
        normal = -normal;
    }
    return normal;
}

void PaintSparkle(QPainter& painter, QPointF centre, double size) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 235));
    painter.drawPolygon(StarPolygon(centre, 4, size, size * 0.22));
    painter.setBrush(QColor(255, 255, 255, 160));
    painter.drawEllipse(centre, size * 0.35, size * 0.35);
}

} // namespace

QPainterPath GemItemOutline(int kind) {
    QPainterPath outline;
    outline.addPolygon(CutOf(kind).girdle);
    outline.closeSubpath();
    return outline;
}

void PaintGemItem(QPainter& painter, int kind) {
    const QColor base = KindColour(kind);
    const GemCut cut = CutOf(kind);
    const QPolygonF& girdle = cut.girdle;

    QPolygonF table;
    for (const QPointF& corner : girdle) {
        table << cut.tableCentre + (corner - cut.tableCentre) * cut.tableScale;
    }

    // The crown facets between the outline and the table, each lit by its slope.
    const QPen facetEdge(Lighter(base, 0.35), 0.5);
    for (qsizetype i = 0; i < girdle.size(); ++i) {
        const qsizetype next = (i + 1) % girdle.size();
        const QPolygonF facet({girdle[i], girdle[next], table[next], table[i]});
        painter.setPen(facetEdge);
        painter.setBrush(
            FacetColour(base, OutwardNormal(girdle[i], girdle[next], cut.tableCentre)));
        painter.drawPolygon(facet);
    }

    const QRectF tableBounds = table.boundingRect();
    QLinearGradient tableShade(tableBounds.topLeft(), tableBounds.bottomRight());
    tableShade.setColorAt(0.0, Lighter(base, 0.4));
    tableShade.setColorAt(0.6, base);
    tableShade.setColorAt(1.0, Darker(base, 0.15));
    painter.setBrush(tableShade);
    painter.drawPolygon(table);

    painter.setPen(QPen(QColor(kRimColour), kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(girdle);

    PaintSparkle(painter, tableBounds.topLeft() + QPointF(2.2, 2.2), 3.6);
}

} // namespace zandrel::resgen
