/*
 * Computes outlines as corner lists and painter paths in face coordinates, where y grows
 * downwards. Polygons, ellipses and stars all place their corners through Polar, so they share one
 * angle convention and run clockwise on the screen. BulgedPolygon takes such a corner list and
 * replaces its straight sides by curves. Text outlines rely on a font family that is loaded once
 * and then kept.
 */
#include "resources/FaceGeometry.h"

#include <QFont>
#include <QFontDatabase>
#include <QTransform>

#include <cmath>
#include <numbers>
#include <stdexcept>

namespace zandrel::resgen {

namespace {

// Sine drives x and minus cosine drives y, so 0 degrees points up and 90 points right: centre (15,
// 15) with radius 10 gives (25, 15).
QPointF Polar(QPointF centre, double radiusX, double radiusY, double degreesFromUp) {
    const double radians = degreesFromUp * std::numbers::pi / 180.0;
    return {centre.x() + radiusX * std::sin(radians), centre.y() - radiusY * std::cos(radians)};
}

} // namespace

// The static is set on the first call. If loading throws it stays unset, so the next call tries
// again.
const QString& DejaVuSansBold() {
    // The font file is loaded by path so the glyphs never depend on the
    // fonts configured for the user who builds.
    static const QString family = [] {
        const int id = QFontDatabase::addApplicationFont(
            QStringLiteral("/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf"));
        if (id < 0) {
            throw std::runtime_error("DejaVu Sans Bold is missing (Debian package "
                                     "fonts-dejavu-core)");
        }
        return QFontDatabase::applicationFontFamilies(id).value(0);
    }();
    return family;
}

QPolygonF RegularPolygon(QPointF centre, int corners, double radius, double rotationDegrees) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        polygon << Polar(centre, radius, radius, rotationDegrees + 360.0 * i / corners);
    }
    return polygon;
}

QPolygonF EllipsePolygon(QPointF centre, int corners, double radiusX, double radiusY) {
    QPolygonF polygon;
    for (int i = 0; i < corners; ++i) {
        // The half step puts a side, not a corner, at the top: with 16 corners the first lies at
        // 11.25 degrees.
        polygon << Polar(centre, radiusX, radiusY, 360.0 * (i + 0.5) / corners);
    }
    return polygon;
}

QPolygonF StarPolygon(QPointF centre, int points, double outerRadius, double innerRadius) {
    QPolygonF polygon;
    for (int i = 0; i < 2 * points; ++i) {
        // Even corners are tips and odd ones notches, so 4 points give 8 corners 45 degrees apart.
        const double radius = i % 2 == 0 ? outerRadius : innerRadius;
        polygon << Polar(centre, radius, radius, 180.0 * i / points);
    }
    return polygon;
}

QPainterPath BulgedPolygon(const QPolygonF& polygon, double bulge) {
    // The sign of the area tells which side of each edge is outside.
    double twiceArea = 0.0;
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        twiceArea += a.x() * b.y() - b.x() * a.y();
    }
    // With y downwards, a clockwise polygon has a positive area. Its top edge runs right, (1, 0),
    // and gets the normal (0, -1), which points up and out.
    const double outside = twiceArea > 0.0 ? 1.0 : -1.0;
    QPainterPath path;
    path.moveTo(polygon.front());
    for (qsizetype i = 0; i < polygon.size(); ++i) {
        const QPointF& a = polygon[i];
        const QPointF& b = polygon[(i + 1) % polygon.size()];
        const QPointF edge = b - a;
        const double length = std::hypot(edge.x(), edge.y());
        // Dividing by the length requires neighbouring corners to differ, so the first corner must
        // not be repeated at the end.
        const QPointF normal(outside * edge.y() / length, -outside * edge.x() / length);
        // A quadratic curve reaches half way to its control point at its middle.
        path.quadTo((a + b) / 2.0 + normal * (2.0 * bulge), b);
    }
    path.closeSubpath();
    return path;
}

QPainterPath HeartPath() {
    QPainterPath heart;
    heart.moveTo(15.0, 26.5);
    heart.cubicTo(10.0, 22.5, 3.2, 17.5, 3.5, 11.0);
    heart.cubicTo(3.8, 6.2, 9.5, 3.8, 12.6, 6.6);
    heart.cubicTo(13.8, 7.6, 14.6, 8.6, 15.0, 9.6);
    heart.cubicTo(15.4, 8.6, 16.2, 7.6, 17.4, 6.6);
    heart.cubicTo(20.5, 3.8, 26.2, 6.2, 26.5, 11.0);
    heart.cubicTo(26.8, 17.5, 20.0, 22.5, 15.0, 26.5);
    heart.closeSubpath();
    // The last call acts on a point first: the lower tip at y 26.5 moves to 11.1, scales to 12.43
    // and lands at 27.43.
    return QTransform()
        .translate(15.0, 15.0)
        .scale(1.12, 1.12)
        .translate(-15.0, -15.4)
        .map(heart);
}

QPainterPath CentredGlyphs(const QString& text, double pixelSize, QPointF centre) {
    QFont font(DejaVuSansBold());
    // The cast drops the fraction, so 17.9 becomes 17.
    font.setPixelSize(static_cast<int>(pixelSize));
    font.setHintingPreference(QFont::PreferNoHinting);
    QPainterPath glyphs;
    glyphs.addText(0.0, 0.0, font, text);
    const QRectF bounds = glyphs.boundingRect();
    // Centring uses the box of the drawn outline, not the text's advance width or baseline.
    glyphs.translate(centre - bounds.center());
    return glyphs;
}

} // namespace zandrel::resgen
