/*
 * Holds both icons as lists of outlined shapes on one grid and renders them in two ways: through a
 * painter, for the window and for pictures, or as SVG text. Both ways walk the same lists in
 * order, later shapes lying over earlier ones, so a change to a shape reaches every output. The
 * saved game's list is derived from the gem's, so editing the gem alters both icons.
 */
#include "resources/ProgramIcon.h"

#include <QColor>
#include <QPainter>
#include <QPen>
#include <QPointF>

#include <utility>
#include <vector>

namespace zandrel {

namespace {

// One outlined shape: a filled polygon, or an open line where Fill is clear.
struct IconShape {
    std::vector<QPointF> Points;
    // Alpha 0 marks an open line; both renderers test for it, so a closed shape needs a fill that
    // is at least partly opaque.
    QColor Fill;
    QColor Stroke;
    qreal StrokeWidth;
};

const QColor Rim(20, 40, 70);
const QColor Glint(255, 255, 255, 170);

const std::vector<IconShape>& GemShapes() {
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

// A sheet of paper with its top right corner folded over, and the gem at half
// its size in the sheet's lower part: a document of the game.
std::vector<IconShape> MakeSavedGameShapes() {
    const QColor edge(90, 90, 100);
    std::vector<IconShape> shapes{
        {{{6, 2}, {20, 2}, {27, 9}, {27, 30}, {6, 30}}, QColor(248, 248, 244), edge, 1.0}, // sheet
        {{{20, 2}, {20, 9}, {27, 9}}, QColor(214, 214, 208), edge, 1.0},                 // fold
    };
    const qreal scale = 0.5;
    // Places the halved gem on the sheet: x runs from 2 * 0.5 + 8.5 = 9.5 to 23.5, centred between
    // the sheet's edges at 6 and 27, and y from 13.5 to 26.
    const QPointF offset(8.5, 11.5);
    // Takes each shape by value, because the list belongs to the program icon and must not be
    // scaled itself.
    for (IconShape gem : GemShapes()) {
        for (QPointF& point : gem.Points)
            point = point * scale + offset;
        // Strokes shrink less than the shape, from 1.2 to 0.9 rather than 0.6, so the small gem
        // keeps a visible outline.
        gem.StrokeWidth *= 0.75;
        shapes.push_back(std::move(gem));
    }
    return shapes;
}

const std::vector<IconShape>& Shapes(IconKind kind) {
    static const std::vector<IconShape> savedGame = MakeSavedGameShapes();
    return kind == IconKind::SavedGame ? savedGame : GemShapes();
}

void PaintShapes(QPainter& painter, const std::vector<IconShape>& shapes) {
    // Saved here and restored at the end, so the caller's pen, brush and render hints survive.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const IconShape& shape : shapes) {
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

// QByteArray formats with a decimal point whatever the locale, as SVG requires, and six
// significant digits drop rounding noise.
QByteArray Number(qreal value) { return QByteArray::number(value, 'g', 6); }

QByteArray SvgPaint(const char* attribute, const QColor& colour) {
    QByteArray paint = QByteArray(attribute) + "=\"" + colour.name(QColor::HexRgb).toLatin1() + '"';
    // The #rrggbb name carries no alpha, so a translucent colour needs its own opacity attribute:
    // alpha 170 is written as 0.666667.
    if (colour.alpha() != 255)
        paint += QByteArray(" ") + attribute + "-opacity=\"" + Number(colour.alphaF()) + '"';
    return paint;
}

} // namespace

void PaintProgramIcon(QPainter& painter) { PaintShapes(painter, GemShapes()); }

QByteArray IconSvg(IconKind kind) {
    const QByteArray grid = QByteArray::number(ProgramIconGrid);
    QByteArray svg = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
                     "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" +
                     grid + "\" height=\"" + grid + "\" viewBox=\"0 0 " + grid + ' ' + grid +
                     "\">\n";
    // Mirrors the painter's choices of line or polygon, round caps and round joins; a change to
    // one must be made in the other to keep the pictures alike. The pavilion's points come out as
    // 2,12 30,12 16,29.
    for (const IconShape& shape : Shapes(kind)) {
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

QImage IconImage(IconKind kind, int pixels) {
    QImage image(pixels, pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised pixels, so it is cleared before anything is painted.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    // Maps grid units to pixels, stroke widths included: at 64 pixels each unit covers two.
    painter.scale(qreal(pixels) / ProgramIconGrid, qreal(pixels) / ProgramIconGrid);
    PaintShapes(painter, Shapes(kind));
    // Finishes painting before the image is handed to the caller.
    painter.end();
    return image;
}

} // namespace zandrel
