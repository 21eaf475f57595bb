#include "resources/FaceGeometry.h"
#include "resources/FaceLighting.h"
#include "resources/FacePalette.h"
#include "resources/ItemPainters.h"

#include <QRadialGradient>

namespace zandrel::resgen {

// Figures about 26 across; the light ones (triangle, diamond, star) have
// bowed sides so that every kind weighs about the same on the board.
QPainterPath ShapeItemOutline(int kind) {
    QPainterPath path;
    switch (kind) {
    case 1:
        path.addEllipse(kFaceCentre, 12.3, 12.3);
        break;
    case 2:
        path = BulgedPolygon(QPolygonF({QPointF(2.9, 2.9), QPointF(27.1, 2.9),
                                        QPointF(27.1, 27.1), QPointF(2.9, 27.1)}),
                             -2.9);
        break;
    case 3:
        path = BulgedPolygon(
            QPolygonF({QPointF(15.0, 2.3), QPointF(27.6, 24.0), QPointF(2.4, 24.0)}), 2.4);
        break;
    case 4:
        path = BulgedPolygon(QPolygonF({QPointF(15.0, 2.1), QPointF(26.6, 15.0),
                                        QPointF(15.0, 27.9), QPointF(3.4, 15.0)}),
                             2.4);
        break;
    case 5:
        path.addPolygon(RegularPolygon(kFaceCentre, 6, 12.9, 0.0));
        break;
    case 6:
        path = BulgedPolygon(StarPolygon(QPointF(15.0, 16.3), 5, 13.6, 8.0), 1.3);
        break;
    case 7: {
        QPainterPath vertical;
        vertical.addRoundedRect(QRectF(10.2, 2.1, 9.6, 25.8), 2.0, 2.0);
        QPainterPath horizontal;
        horizontal.addRoundedRect(QRectF(2.1, 10.2, 25.8, 9.6), 2.0, 2.0);
        path = vertical.united(horizontal);
        break;
    }
    default:
        path = HeartPath();
        break;
    }
    path.closeSubpath();
    return path;
}

void PaintShapeItem(QPainter& painter, int kind) {
    const QPainterPath outline = ShapeItemOutline(kind);
    const QColor colour = KindColour(kind);
    const QRectF bounds = outline.boundingRect();
    // A rounded body under the common light: brightest towards the upper
    // left, deepening towards the far edge.
    const QPointF lit = bounds.center() + kTowardsLight * (bounds.width() * 0.28);
    QRadialGradient shade(lit, bounds.width() * 0.85, lit);
    shade.setColorAt(0.0, Lighter(colour, 0.42));
    shade.setColorAt(0.4, colour);
    shade.setColorAt(1.0, Darker(colour, 0.32));
    painter.setPen(Qt::NoPen);
    painter.setBrush(shade);
    painter.drawPath(outline);
    PaintEdgeShadow(painter, outline, 2.4, 110);
    // The lit edge keeps the figures crisp against dark pictures.
    QColor edge = Lighter(colour, 0.6);
    edge.setAlpha(170);
    PaintEdgeLight(painter, outline, 1.4, edge);
    painter.setPen(QPen(QColor(kRimColour), kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
    PaintGlint(painter, bounds.center() + kTowardsLight * (bounds.width() * 0.24), 6.5);
}

} // namespace zandrel::resgen
