#include "resources/FaceStates.h"

#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/FaceRaster.h"

#include <QPainterPathStroker>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>

namespace zandrel::resgen {

namespace {

// Every item is enlarged about the face's centre until its rim reaches this
// far from the centre: 1.4 from the face's border, so the item fills the cell
// and still leaves the bottom-left pixel, the key colour, untouched at 1x and 2x.
constexpr double kItemReach = 13.6;
// Items whose widest reach is a sharp tip cover too little of the outermost
// pixels at that size; they grow in small steps until they span this many
// pixels of the 30 (twice as many at 2x), never past the face's border.
constexpr int kItemPixelsAcross = 28;
constexpr double kGrowthStep = 1.01;
constexpr int kMostGrowthSteps = 6;

// A marked item sits smaller on the burst behind it.
constexpr double kMarkedScale = 0.75;

// The white band inside every item's dark rim: it edges the item on the deep
// pictures, where the dark rim disappears into the ground. It stays within the
// outermost two pixels of a 30 pixel face, so it never tints the item's body.
constexpr double kLightRimDepth = 1.0;
const QColor kLightRim(0xFF, 0xFF, 0xFF);

// The selection: a gold band inside the dark rim, edged dark on its inner side too.
constexpr double kSelectionGoldDepth = 3.0;
constexpr double kSelectionEdgeDepth = 3.7;
const QColor kSelectionGold(0xFF, 0xC8, 0x20);
const QColor kSelectionShine(0xFF, 0xF2, 0xA8);
constexpr double kSelectionShineFrom = 1.4;
constexpr double kSelectionShineTo = 2.3;

void PaintRim(QPainter& painter, const QPainterPath& outline) {
    painter.setPen(QPen(QColor(kRimColour), kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(outline);
}

void ScaleAboutCentre(QPainter& painter, double scale) {
    painter.translate(kFaceCentre);
    painter.scale(scale, scale);
    painter.translate(-kFaceCentre);
}

// The pixels across the item's silhouette covers at this scale and face size.
int SilhouetteAcross(const QPainterPath& outline, double scale, int side) {
    QImage layer = NewFaceLayer(side);
    QPainter painter(&layer);
    PrepareFacePainter(painter, side);
    ScaleAboutCentre(painter, scale);
    painter.fillPath(outline, QColor(kRimColour));
    PaintRim(painter, outline);
    painter.end();
    return DrawnAcross(layer);
}

// The scale that makes the item fill its cell at this face size.
double FitScale(const QPainterPath& outline, int side) {
    const QRectF bounds = outline.boundingRect();
    const double farthest = std::max({kFaceCentre.x() - bounds.left(), bounds.right() - kFaceCentre.x(),
                                      kFaceCentre.y() - bounds.top(), bounds.bottom() - kFaceCentre.y()});
    double scale = (kItemReach - kRimWidth / 2.0) / farthest;
    const int wanted = kItemPixelsAcross * side / kFaceSize;
    for (int step = 0; step < kMostGrowthSteps && SilhouetteAcross(outline, scale, side) < wanted;
         ++step) {
        scale *= kGrowthStep;
    }
    return scale;
}

// The part of the item within `depth` of its outline.
QPainterPath InnerBand(const QPainterPath& outline, double depth) {
    QPainterPathStroker stroker;
    stroker.setWidth(2.0 * depth);
    stroker.setJoinStyle(Qt::RoundJoin);
    return outline.intersected(stroker.createStroke(outline));
}

void FillBand(QPainter& painter, const QPainterPath& outline, double depth, const QColor& colour) {
    painter.setPen(Qt::NoPen);
    painter.setBrush(colour);
    painter.drawPath(InnerBand(outline, depth));
}

// The item at its full size, with the white band inside its rim, or with the
// selection's gold band in its place.
void PaintItem(QPainter& painter, const ItemPainter& item, int kind, int side, double extraScale,
               bool selected) {
    const QPainterPath outline = item.outline(kind);
    painter.save();
    ScaleAboutCentre(painter, FitScale(outline, side) * extraScale);
    item.paint(painter, kind);
    if (selected) {
        FillBand(painter, outline, kSelectionEdgeDepth, QColor(kRimColour));
        FillBand(painter, outline, kSelectionGoldDepth, kSelectionGold);
        FillBand(painter, outline, kSelectionShineTo, kSelectionShine);
        FillBand(painter, outline, kSelectionShineFrom, kSelectionGold);
    } else {
        FillBand(painter, outline, kLightRimDepth, kLightRim);
    }
    PaintRim(painter, outline);
    painter.restore();
}

void PaintRemovalBurst(QPainter& painter) {
    QRadialGradient glow(kFaceCentre, 14.5);
    glow.setColorAt(0.0, QColor(0xFF, 0xFF, 0xFF));
    glow.setColorAt(0.55, QColor(0xFF, 0xF6, 0xC0));
    glow.setColorAt(0.8, QColor(0xFF, 0xD0, 0x50));
    glow.setColorAt(1.0, QColor(0xFF, 0x9A, 0x20));
    painter.setPen(QPen(QColor(0x7A, 0x36, 0x00), 1.0, Qt::SolidLine, Qt::RoundCap, Qt::MiterJoin));
    painter.setBrush(glow);
    QPolygonF burst;
    const QPolygonF tips = StarPolygon(kFaceCentre, 16, 14.3, 9.6);
    for (qsizetype i = 0; i < tips.size(); ++i) {
        // Long rays straight and diagonal, short ones between: a flash, not a star.
        const double reach = (i % 4 == 2) ? 0.84 : 1.0;
        burst << kFaceCentre + (tips[i] - kFaceCentre) * reach;
    }
    painter.drawPolygon(burst);
}

} // namespace

QImage ComposeFace(const ItemPainter& item, int kind, FaceState state, int side) {
    QImage layer = NewFaceLayer(side);
    QPainter painter(&layer);
    PrepareFacePainter(painter, side);
    switch (state) {
    case FaceState::Plain:
        PaintItem(painter, item, kind, side, 1.0, false);
        break;
    case FaceState::Selected:
        PaintItem(painter, item, kind, side, 1.0, true);
        break;
    case FaceState::Marked:
        PaintRemovalBurst(painter);
        PaintItem(painter, item, kind, side, kMarkedScale, false);
        break;
    }
    painter.end();
    return FlattenOntoKey(layer);
}

QImage EmptyCellFace(int side) {
    QImage layer = NewFaceLayer(side);
    {
        QPainter painter(&layer);
        PrepareFacePainter(painter, side);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x3A, 0x38, 0x44), 1.2));
        painter.drawRoundedRect(QRectF(2.5, 2.5, 25.0, 25.0), 5.0, 5.0);
    }
    return FlattenOntoKey(layer);
}

} // namespace zandrel::resgen
