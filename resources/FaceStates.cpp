#include "resources/FaceStates.h"

#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/FaceRaster.h"

#include <QRadialGradient>

namespace zandrel::resgen {

namespace {

// Items shrink in the selected and marked looks: inside the frame, on the burst.
constexpr double kSelectedScale = 0.72;
constexpr double kMarkedScale = 0.75;

void PaintItemScaled(QPainter& painter, ItemPainter paintItem, int kind, double scale) {
    painter.save();
    painter.translate(kFaceCentre);
    painter.scale(scale, scale);
    painter.translate(-kFaceCentre);
    paintItem(painter, kind);
    painter.restore();
}

// A gold frame along the cell's border, with a dark edge on both sides so it
// reads on the grey board and on light and dark pictures alike.
void PaintSelectionFrame(QPainter& painter) {
    const QRectF frame(1.6, 1.6, 26.8, 26.8);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kRimColour), 3.0));
    painter.drawRoundedRect(frame, 6.0, 6.0);
    painter.setPen(QPen(QColor(0xFF, 0xD0, 0x3A), 1.2));
    painter.drawRoundedRect(frame, 6.0, 6.0);
    painter.setPen(QPen(QColor(0xFF, 0xF4, 0xC0), 0.4));
    painter.drawRoundedRect(frame.adjusted(-0.2, -0.2, -0.2, -0.2), 6.0, 6.0);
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

QImage ComposeFace(ItemPainter paintItem, int kind, FaceState state, int side) {
    QImage layer = NewFaceLayer(side);
    QPainter painter(&layer);
    PrepareFacePainter(painter, side);
    switch (state) {
    case FaceState::Plain:
        paintItem(painter, kind);
        break;
    case FaceState::Selected:
        PaintSelectionFrame(painter);
        PaintItemScaled(painter, paintItem, kind, kSelectedScale);
        break;
    case FaceState::Marked:
        PaintRemovalBurst(painter);
        PaintItemScaled(painter, paintItem, kind, kMarkedScale);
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
