#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/ItemPainters.h"

namespace zandrel::resgen {

namespace {

QPainterPath ShapeOutline(int kind) {
    QPainterPath path;
    switch (kind) {
    case 1:
        path.addEllipse(kFaceCentre, 10.8, 10.8);
        break;
    case 2:
        path.addRoundedRect(QRectF(5.0, 5.0, 20.0, 20.0), 2.5, 2.5);
        break;
    case 3:
        path.addPolygon(QPolygonF({QPointF(15.0, 3.5), QPointF(26.8, 24.5), QPointF(3.2, 24.5)}));
        break;
    case 4:
        path.addPolygon(QPolygonF(
            {QPointF(15.0, 2.8), QPointF(26.0, 15.0), QPointF(15.0, 27.2), QPointF(4.0, 15.0)}));
        break;
    case 5:
        path.addPolygon(RegularPolygon(kFaceCentre, 6, 11.8, 0.0));
        break;
    case 6:
        path.addPolygon(StarPolygon(QPointF(15.0, 16.0), 5, 12.6, 5.4));
        break;
    case 7: {
        QPainterPath vertical;
        vertical.addRect(QRectF(11.0, 3.8, 8.0, 22.4));
        QPainterPath horizontal;
        horizontal.addRect(QRectF(3.8, 11.0, 22.4, 8.0));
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

} // namespace

void PaintShapeItem(QPainter& painter, int kind) {
    const QPainterPath outline = ShapeOutline(kind);
    const QColor colour = KindColour(kind);
    painter.setPen(QPen(QColor(kRimColour), 2.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(colour);
    painter.drawPath(outline);
    // A thin light inner edge keeps the flat figures crisp against dark pictures.
    painter.setPen(QPen(Lighter(colour, 0.35), 0.8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.setClipPath(outline);
    painter.drawPath(outline);
    painter.setClipping(false);
}

} // namespace zandrel::resgen
