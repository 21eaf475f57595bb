#include "resources/ProgramIcon.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <vector>

namespace zandrel {

namespace {

// One outlined shape: a filled polygon, or an open line where Fill is clear.
struct IconShape {
    std::vector<QPointF> Points;
    QColor Fill;
    QColor Stroke;
    qreal StrokeWidth;
};

const QColor Rim(20, 40, 70);
const QColor Glint(255, 255, 255, 170);

const std::vector<IconShape>& Shapes() {
    static const std::vector<IconShape> shapes{
        {{{8, 4}, {24, 4}, {30, 12}, {2, 12}}, QColor(120, 200, 255), Rim, 1.2}, // crown
        {{{2, 12}, {30, 12}, {16, 29}}, QColor(40, 130, 220), Rim, 1.2},         // pavilion
        {{{8, 4}, {12, 12}}, Qt::transparent, Glint, 1.0},                       // facet edges
        {{{24, 4}, {20, 12}}, Qt::transparent, Glint, 1.0},
        {{{12, 12}, {16, 29}}, Qt::transparent, Glint, 1.0},
        {{{20, 12}, {16, 29}}, Qt::transparent, Glint, 1.0},
    };
    return shapes;
}

QByteArray Number(qreal value) { return QByteArray::number(value, 'g', 6); }

QByteArray SvgPaint(const char* attribute, const QColor& colour) {
    QByteArray paint = QByteArray(attribute) + "=\"" + colour.name(QColor::HexRgb).toLatin1() + '"';
    if (colour.alpha() != 255)
        paint += QByteArray(" ") + attribute + "-opacity=\"" + Number(colour.alphaF()) + '"';
    return paint;
}

} // namespace

void PaintProgramIcon(QPainter& painter) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : Shapes()) {
        painter.setPen(QPen(shape.Stroke, shape.StrokeWidth, Qt::SolidLine, Qt::RoundCap,
                            Qt::RoundJoin));
        const auto count = static_cast<int>(shape.Points.size());
        if (shape.Fill.alpha() == 0) {
            painter.drawPolyline(shape.Points.data(), count);
        } else {
            painter.setBrush(shape.Fill);
            painter.drawPolygon(shape.Points.data(), count);
        }
    }
    painter.restore();
}

QByteArray ProgramIconSvg() {
    const QByteArray grid = QByteArray::number(ProgramIconGrid);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     grid + "\" height=\"" + grid + "\" viewBox=\"0 0 " + grid + ' ' + grid +
                     "\">\n";
    for (const IconShape& shape : Shapes()) {
        QByteArray points;
        for (const QPointF& point : shape.Points)
            points += (points.isEmpty() ? "" : " ") + Number(point.x()) + ',' + Number(point.y());
        const bool open = shape.Fill.alpha() == 0;
        svg += QByteArray("  <") + (open ? "polyline" : "polygon") + " points=\"" + points + "\" " +
               (open ? QByteArray("fill=\"none\"") : SvgPaint("fill", shape.Fill)) + ' ' +
               SvgPaint("stroke", shape.Stroke) + " stroke-width=\"" + Number(shape.StrokeWidth) +
               "\" stroke-linecap=\"round\" stroke-linejoin=\"round\"/>\n";
    }
    return svg + "</svg>\n";
}

QImage ProgramIconImage(int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(qreal(pixels) / ProgramIconGrid, qreal(pixels) / ProgramIconGrid);
    PaintProgramIcon(painter);
    painter.end();
    return image;
}

} // namespace zandrel
