#pragma once
// Outlines shared by the face sets, in the 30 by 30 face's coordinates.

#include <QPainterPath>
#include <QPointF>
#include <QPolygonF>

namespace zandrel::resgen {

inline const QPointF kFaceCentre(15.0, 15.0);

// A regular polygon; the first corner lies `rotationDegrees` clockwise from straight up.
QPolygonF RegularPolygon(QPointF centre, int corners, double radius, double rotationDegrees);

// An ellipse traced as a polygon with the given number of corners.
QPolygonF EllipsePolygon(QPointF centre, int corners, double radiusX, double radiusY);

// A star with `points` tips, alternating between the outer and the inner radius.
QPolygonF StarPolygon(QPointF centre, int points, double outerRadius, double innerRadius);

// The polygon with every side bowed outward by `bulge` at its middle (inward when negative).
QPainterPath BulgedPolygon(const QPolygonF& polygon, double bulge);

// A heart about 26 across, centred in the face.
QPainterPath HeartPath();

// The family name of DejaVu Sans Bold, loaded from its font file.
const QString& DejaVuSansBold();

// The glyph outline of `text` in DejaVu Sans Bold, centred on `centre`.
QPainterPath CentredGlyphs(const QString& text, double pixelSize, QPointF centre);

} // namespace zandrel::resgen
