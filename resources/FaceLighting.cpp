/*
 * Shades surfaces by their angle to one fixed light and paints the marks that light leaves. Facing
 * turns a normal into the factor by which Lit lightens or darkens a colour. The edge painters both
 * build on Crescent and differ in the direction of its shift; each painter restores the caller's
 * pen and brush.
 */
#include "resources/FaceLighting.h"

#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"

#include <QRadialGradient>

#include <algorithm>

namespace zandrel::resgen {

namespace {

// The soft edges are built from this many nested crescents.
constexpr int kSoftSteps = 3;

// The crescent of `outline` that is uncovered when it is shifted by `offset`.
QPainterPath Crescent(const QPainterPath& outline, QPointF offset) {
    return outline.subtracted(outline.translated(offset));
}

} // namespace

// The normal must have unit length, so that the dot product is a cosine; the clamp only removes
// rounding beyond 1 or -1.
double Facing(QPointF outwardNormal) {
    return std::clamp(QPointF::dotProduct(outwardNormal, kTowardsLight), -1.0, 1.0);
}

QColor Lit(const QColor& base, double facing, double lightening, double darkening) {
    return facing >= 0.0 ? Lighter(base, lightening * facing) : Darker(base, darkening * -facing);
}

void PaintEdgeShadow(QPainter& painter, const QPainterPath& outline, double depth, int alpha) {
    painter.save();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0, 0, 0, alpha / kSoftSteps));
    // The crescents overlap at the outline, so the shadow is darkest there: depth 2.4 and alpha
    // 140 give shifts of 0.8, 1.6 and 2.4 at alpha 46 each, about 115 where all three lie.
    for (int step = 1; step <= kSoftSteps; ++step) {
        painter.drawPath(Crescent(outline, kTowardsLight * (depth * step / kSoftSteps)));
    }
    painter.restore();
}

void PaintEdgeLight(QPainter& painter, const QPainterPath& outline, double depth,
                    const QColor& light) {
    painter.save();
    painter.setPen(Qt::NoPen);
    QColor step = light;
    step.setAlpha(light.alpha() / kSoftSteps);
    painter.setBrush(step);
    for (int i = 1; i <= kSoftSteps; ++i) {
        painter.drawPath(Crescent(outline, -kTowardsLight * (depth * i / kSoftSteps)));
    }
    painter.restore();
}

void PaintGlint(QPainter& painter, QPointF centre, double size) {
    painter.save();
    painter.setPen(Qt::NoPen);
    // At size 11 the glow's radius is 4.4 and the star's tips reach 4.62, just past it.
    const double glowRadius = size * 0.4;
    QRadialGradient glow(centre, glowRadius);
    glow.setColorAt(0.0, QColor(255, 255, 255, 235));
    glow.setColorAt(0.3, QColor(255, 255, 255, 150));
    glow.setColorAt(1.0, QColor(255, 255, 255, 0));
    painter.setBrush(glow);
    painter.drawEllipse(centre, glowRadius, glowRadius);
    painter.setBrush(QColor(255, 255, 255, 245));
    painter.drawPolygon(StarPolygon(centre, 4, size * 0.42, size * 0.07));
    painter.restore();
}

} // namespace zandrel::resgen
