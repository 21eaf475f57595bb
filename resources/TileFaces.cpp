#include "resources/FaceGeometry.h"
#include "resources/FacePalette.h"
#include "resources/ItemPainters.h"

#include <QLinearGradient>
#include <QRadialGradient>

namespace zandrel::resgen {

namespace {

// Dark lettering on light tiles, white lettering with a dark edge on the others.
void PaintGlyphs(QPainter& painter, const QPainterPath& glyphs, const QColor& tile) {
    painter.setBrush(Qt::NoBrush);
    if (Luminance(tile) > 0.6) {
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(0x2A, 0x26, 0x30));
        painter.drawPath(glyphs);
        return;
    }
    painter.setPen(QPen(Darker(tile, 0.65), 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.drawPath(glyphs);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(0xFF, 0xFF, 0xFF));
    painter.drawPath(glyphs);
}

} // namespace

void PaintLetterItem(QPainter& painter, int kind) {
    const QColor colour = KindColour(kind);
    const QRectF tile(3.6, 3.6, 22.8, 22.8);
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0.0, Lighter(colour, 0.35));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1.0, Darker(colour, 0.25));
    painter.setPen(QPen(QColor(kRimColour), 1.5));
    painter.setBrush(shade);
    painter.drawRoundedRect(tile, 5.0, 5.0);
    // A bevel light along the top edge.
    painter.setPen(QPen(Lighter(colour, 0.6), 1.0, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(QPointF(8.5, 5.2), QPointF(21.5, 5.2));

    const QString letter(QChar(u'A' + (kind - 1)));
    PaintGlyphs(painter, CentredGlyphs(letter, 17.0, QPointF(15.0, 15.3)), colour);
}

void PaintNumberItem(QPainter& painter, int kind) {
    const QColor colour = KindColour(kind);
    QRadialGradient shade(QPointF(15.0, 15.0), 12.0, QPointF(11.0, 9.5));
    shade.setColorAt(0.0, Lighter(colour, 0.45));
    shade.setColorAt(0.55, colour);
    shade.setColorAt(1.0, Darker(colour, 0.3));
    painter.setPen(QPen(QColor(kRimColour), 1.5));
    painter.setBrush(shade);
    painter.drawEllipse(kFaceCentre, 11.6, 11.6);

    const QString digit = QString::number(kind);
    PaintGlyphs(painter, CentredGlyphs(digit, 17.0, QPointF(15.0, 15.2)), colour);
}

} // namespace zandrel::resgen
