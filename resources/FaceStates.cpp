#include "resources/FaceStates.h"

#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/FaceRaster.h"

#include <QRadialGradient>

namespace zandrel::resgen {

namespace {

QImage PaintItemLayer(ItemPainter paintItem, int kind, double scale, double brighten) {
    QImage layer = NewFaceLayer();
    {
        QPainter painter(&layer);
        PrepareFacePainter(painter);
        painter.translate(kFaceCentre);
        painter.scale(scale, scale);
        painter.translate(-kFaceCentre);
        paintItem(painter, kind);
    }
    if (brighten > 0.0) {
        Brighten(layer, brighten);
    }
    return layer;
}

void PaintSelectionFrame(QPainter& painter) {
    const QRectF frame(2.0, 2.0, 26.0, 26.0);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(kRimColour), 4.8));
    painter.drawRoundedRect(frame, 6.0, 6.0);
    painter.setPen(QPen(QColor(0xFF, 0xD5, 0x4A), 2.0));
    painter.drawRoundedRect(frame, 6.0, 6.0);
    painter.setPen(QPen(QColor(0xFF, 0xF6, 0xC8), 0.8));
    painter.drawRoundedRect(frame.adjusted(-0.3, -0.3, 0.3, 0.3), 6.0, 6.0);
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

QImage ComposeFace(ItemPainter paintItem, int kind, FaceState state) {
    QImage layer = NewFaceLayer();
    QPainter painter(&layer);
    PrepareFacePainter(painter);
    switch (state) {
    case FaceState::Plain:
        painter.drawImage(0, 0, PaintItemLayer(paintItem, kind, 1.0, 0.0));
        break;
    case FaceState::Selected:
        PaintSelectionFrame(painter);
        painter.drawImage(0, 0, PaintItemLayer(paintItem, kind, 0.86, 0.18));
        break;
    case FaceState::Marked:
        PaintRemovalBurst(painter);
        painter.drawImage(0, 0, PaintItemLayer(paintItem, kind, 0.72, 0.35));
        break;
    }
    painter.end();
    return FlattenOntoKey(layer);
}

QImage EmptyCellFace() {
    QImage layer = NewFaceLayer();
    {
        QPainter painter(&layer);
        PrepareFacePainter(painter);
        painter.setBrush(Qt::NoBrush);
        painter.setPen(QPen(QColor(0x3A, 0x38, 0x44), 1.2));
        painter.drawRoundedRect(QRectF(2.5, 2.5, 25.0, 25.0), 5.0, 5.0);
    }
    return FlattenOntoKey(layer);
}

} // namespace zandrel::resgen
