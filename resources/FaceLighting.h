#pragma once
// The one light every face is drawn under, falling from the upper left: how
// a surface turned towards or away from it is shaded, the soft shadow inside
// an item's edge on the side away from it, and the glint it leaves on a
// polished surface. The faces have no alpha (the game leaves out one key
// colour), so shading and shadows stay inside each item's outline.

#include <QColor>
#include <QPainter>
#include <QPainterPath>
#include <QPointF>

namespace zandrel::resgen {

// The direction towards the light, a unit vector in face coordinates (y down).
inline const QPointF kTowardsLight(-0.6, -0.8);

// How squarely a surface with this outward normal faces the light: 1 facing
// it, -1 turned away, 0 edge on.
double Facing(QPointF outwardNormal);

// `base` on a surface of the given facing: up to `lightening` towards white
// when it faces the light, up to `darkening` towards black when turned away.
QColor Lit(const QColor& base, double facing, double lightening, double darkening);

// A shadow `depth` deep inside `outline` along its side away from the light,
// fading inwards in steps so it reads as soft at every size.
void PaintEdgeShadow(QPainter& painter, const QPainterPath& outline, double depth, int alpha);

// A light band inside `outline` along its side towards the light: the lit edge
// of a bevel or a rounded surface.
void PaintEdgeLight(QPainter& painter, const QPainterPath& outline, double depth,
                    const QColor& light);

// The light's reflection on a polished surface: a soft glow `size` across with
// a four-pointed sparkle at its heart.
void PaintGlint(QPainter& painter, QPointF centre, double size);

} // namespace zandrel::resgen
