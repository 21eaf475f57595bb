#include "resources/FaceGeometry.h"
#include "resources/FaceLighting.h"
#include "resources/FacePalette.h"
#include "resources/ItemPainters.h"

#include <QLinearGradient>
#include <QRadialGradient>

#include <algorithm>

namespace zandrel::resgen {

namespace {

// Dark lettering on light tiles, white on the two dark ones. Drawn small (the
// selected and marked looks of a 30 pixel face) the strokes are thickened, so
// each keeps a core of full colour instead of fading into the tile.
void PaintGlyphs(QPainter& painter, const QPainterPath& glyphs, int kind) {
    const QColor ink = TakesWhiteGlyphs(kind) ? QColor(0xFF, 0xFF, 0xFF) : QColor(kDarkGlyph);
    const double pixelsPerUnit = painter.worldTransform().m11();
    const double thickening = std::max(0.0, 1.0 / pixelsPerUnit - 1.0) * 3.4;
    painter.setPen(thickening > 0.0 ? QPen(ink, thickening, Qt::SolidLine, Qt::RoundCap,
                                           Qt::RoundJoin)
                                    : QPen(Qt::NoPen));
    painter.setBrush(ink);
    painter.drawPath(glyphs);
}

const QRectF kLetterTile(2.0, 2.0, 26.0, 26.0);
constexpr double kNumberTileRadius = 13.0;

// A raised tile: its edge towards the light bright, the far edge in shadow,
// both kept clear of the glyph in the middle.
constexpr double kBevelDepth = 2.2;

void PaintBevel(QPainter& painter, const QPainterPath& tile, const QColor& colour) {
    QColor light = Lighter(colour, 0.7);
    light.setAlpha(200);
    PaintEdgeLight(painter, tile, kBevelDepth, light);
    PaintEdgeShadow(painter, tile, kBevelDepth, 130);
}

} // namespace

QPainterPath LetterItemOutline(int) {
    QPainterPath outline;
    outline.addRoundedRect(kLetterTile, 6.0, 6.0);
    return outline;
}

QPainterPath NumberItemOutline(int) {
    QPainterPath outline;
    outline.addEllipse(kFaceCentre, kNumberTileRadius, kNumberTileRadius);
    return outline;
}

void PaintLetterItem(QPainter& painter, int kind) {
    const QColor colour = KindColour(kind);
    const QRectF& tile = kLetterTile;
    QLinearGradient shade(tile.topLeft(), tile.bottomLeft());
    shade.setColorAt(0.0, Lighter(colour, 0.3));
    shade.setColorAt(0.45, colour);
    shade.setColorAt(1.0, Darker(colour, 0.12));
    painter.setPen(QPen(QColor(kRimColour), kRimWidth));
    painter.setBrush(shade);
    painter.drawPath(LetterItemOutline(kind));
    PaintBevel(painter, LetterItemOutline(kind), colour);

    const QString letter(QChar(u'A' + (kind - 1)));
    PaintGlyphs(painter, CentredGlyphs(letter, 18.0, QPointF(15.0, 15.2)), kind);
}

void PaintNumberItem(QPainter& painter, int kind) {
    const QColor colour = KindColour(kind);
    QRadialGradient shade(QPointF(15.0, 15.0), 13.0, QPointF(10.5, 9.0));
    shade.setColorAt(0.0, Lighter(colour, 0.4));
    shade.setColorAt(0.5, colour);
    shade.setColorAt(1.0, Darker(colour, 0.15));
    painter.setPen(QPen(QColor(kRimColour), kRimWidth));
    painter.setBrush(shade);
    painter.drawPath(NumberItemOutline(kind));
    PaintBevel(painter, NumberItemOutline(kind), colour);

    const QString digit = QString::number(kind);
    PaintGlyphs(painter, CentredGlyphs(digit, 18.0, QPointF(15.0, 15.1)), kind);
}

} // namespace zandrel::resgen
