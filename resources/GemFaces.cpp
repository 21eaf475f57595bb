#include "resources/FaceGeometry.h"
#include "resources/FaceLighting.h"
#include "resources/FacePalette.h"
#include "resources/ItemPainters.h"

#include <QLinearGradient>

#include <cmath>

namespace zandrel::resgen {

namespace {

// How the crown between the outline and the flat top is cut.
enum class Crown {
    Brilliant, // each side split into a lit and a shaded triangle: many small sparkling facets
    Step,      // two concentric steps: broad bands that mirror the outline
};

struct GemCut {
    QPolygonF girdle;    // the gem's outline
    QPointF tableCentre; // where the flat top facet sits
    double tableScale;   // size of the top facet against the outline
    Crown crown;
};

// A polygon whose sides bow outward, traced with enough corners for smooth facets.
QPolygonF Bowed(const QPolygonF& polygon, double bulge) {
    QPolygonF traced = BulgedPolygon(polygon, bulge).toFillPolygon();
    if (traced.size() > 1 && traced.front() == traced.back()) {
        traced.removeLast();
    }
    return traced;
}

// Cuts about 26 across, each with its own outline and crown: round brilliant,
// emerald (tall octagon), trillion, lozenge, flat-topped hexagon, jewel, oval,
// pointed pentagon.
GemCut CutOf(int kind) {
    switch (kind) {
    case 1:
        return {RegularPolygon(kFaceCentre, 12, 12.6, 15.0), QPointF(14.4, 14.2), 0.5,
                Crown::Brilliant};
    case 2:
        return {QPolygonF({QPointF(9.8, 2.1), QPointF(20.2, 2.1), QPointF(24.2, 6.1),
                           QPointF(24.2, 23.9), QPointF(20.2, 27.9), QPointF(9.8, 27.9),
                           QPointF(5.8, 23.9), QPointF(5.8, 6.1)}),
                QPointF(14.6, 14.4), 0.5, Crown::Step};
    case 3:
        return {Bowed(QPolygonF({QPointF(15.0, 2.1), QPointF(27.6, 24.0), QPointF(2.4, 24.0)}),
                      2.6),
                QPointF(15.0, 16.6), 0.45, Crown::Brilliant};
    case 4:
        return {Bowed(QPolygonF({QPointF(15.0, 2.1), QPointF(26.0, 15.0), QPointF(15.0, 27.9),
                                 QPointF(4.0, 15.0)}),
                      2.4),
                QPointF(14.4, 14.2), 0.45, Crown::Brilliant};
    case 5:
        return {RegularPolygon(kFaceCentre, 6, 12.9, 30.0), QPointF(14.6, 14.4), 0.5,
                Crown::Step};
    case 6:
        return {QPolygonF({QPointF(6.4, 3.0), QPointF(23.6, 3.0), QPointF(27.9, 11.6),
                           QPointF(15.0, 27.6), QPointF(2.1, 11.6)}),
                QPointF(15.0, 10.6), 0.48, Crown::Brilliant};
    case 7:
        return {EllipsePolygon(kFaceCentre, 16, 10.8, 12.9), QPointF(14.4, 14.0), 0.5,
                Crown::Brilliant};
    default:
        return {RegularPolygon(QPointF(15.0, 16.3), 5, 13.6, 0.0), QPointF(14.7, 15.8), 0.48,
                Crown::Step};
    }
}

QPointF OutwardNormal(QPointF from, QPointF to, QPointF inside) {
    const QPointF edge = to - from;
    const double length = std::hypot(edge.x(), edge.y());
    QPointF normal(edge.y() / length, -edge.x() / length);
    const QPointF middle = (from + to) / 2.0;
    if (QPointF::dotProduct(normal, middle - inside) < 0.0) {
        normal = -normal;
    }
    return normal;
}

QPolygonF ShrunkTowards(const QPolygonF& polygon, QPointF centre, double scale) {
    QPolygonF shrunk;
    for (const QPointF& corner : polygon) {
        shrunk << centre + (corner - centre) * scale;
    }
    return shrunk;
}

// Facets facing the light turn bright, those turned away (the lower ones) deep.
// The light also falls a little from the front, so a facet edge on to it is
// slightly lit and the stone's middle tone stays its own colour.
constexpr double kFacetLightening = 0.6;
constexpr double kFacetDarkening = 0.6;
constexpr double kFrontLight = 0.05;

void FillFacet(QPainter& painter, const QPolygonF& facet, const QColor& colour) {
    painter.setBrush(colour);
    painter.drawPolygon(facet);
}

// The crown: a ring of facets between the outline and the table, each lit by
// the slope it faces.
void PaintCrown(QPainter& painter, const GemCut& cut, const QColor& base, const QPolygonF& table) {
    const QPolygonF& girdle = cut.girdle;
    const QPolygonF middle =
        ShrunkTowards(girdle, cut.tableCentre, (1.0 + cut.tableScale) / 2.0);
    painter.setPen(Qt::NoPen);
    for (qsizetype i = 0; i < girdle.size(); ++i) {
        const qsizetype next = (i + 1) % girdle.size();
        // Only the facets turned well towards or away from the light change
        // much; those edge on keep the stone's own colour.
        const double square = Facing(OutwardNormal(girdle[i], girdle[next], cut.tableCentre));
        const double facing = std::copysign(std::pow(std::abs(square), 1.5), square);
        if (cut.crown == Crown::Brilliant) {
            FillFacet(painter, QPolygonF({girdle[i], girdle[next], table[next]}),
                      Lit(base, facing + kFrontLight, kFacetLightening, kFacetDarkening));
            FillFacet(painter, QPolygonF({girdle[i], table[next], table[i]}),
                      Lit(base, 0.6 * facing + kFrontLight, kFacetLightening, kFacetDarkening));
        } else {
            FillFacet(painter, QPolygonF({girdle[i], girdle[next], middle[next], middle[i]}),
                      Lit(base, facing + kFrontLight, kFacetLightening, kFacetDarkening));
            FillFacet(painter, QPolygonF({middle[i], middle[next], table[next], table[i]}),
                      Lit(base, 0.55 * facing + kFrontLight, kFacetLightening, kFacetDarkening));
        }
    }
    // Fine light edges between the facets catch the light like polished ridges.
    QColor ridge = Lighter(base, 0.55);
    ridge.setAlpha(150);
    painter.setPen(QPen(ridge, 0.35));
    for (qsizetype i = 0; i < girdle.size(); ++i) {
        painter.drawLine(girdle[i], table[i]);
        if (cut.crown == Crown::Step) {
            continue;
        }
        painter.drawLine(girdle[i], table[(i + 1) % girdle.size()]);
    }
    if (cut.crown == Crown::Step) {
        painter.setBrush(Qt::NoBrush);
        painter.drawPolygon(middle);
    }
}

// The table: a body gradient from the lit corner to the shaded one, with the
// pavilion's facets glimpsed through it as a fan of faint reflections.
void PaintTable(QPainter& painter, const GemCut& cut, const QColor& base, const QPolygonF& table) {
    const QRectF bounds = table.boundingRect();
    QLinearGradient body(bounds.topLeft(), bounds.bottomRight());
    body.setColorAt(0.0, Lighter(base, 0.3));
    body.setColorAt(0.45, base);
    body.setColorAt(0.7, base);
    body.setColorAt(1.0, Darker(base, 0.2));
    painter.setPen(Qt::NoPen);
    painter.setBrush(body);
    painter.drawPolygon(table);
    for (qsizetype i = 0; i < table.size(); ++i) {
        const qsizetype next = (i + 1) % table.size();
        // Light enters through the top and comes back from the far side of the
        // pavilion: the reflections are brightest opposite the light.
        const double facing = -Facing(OutwardNormal(table[i], table[next], cut.tableCentre));
        QColor reflection = facing >= 0.0 ? QColor(255, 255, 255) : QColor(0, 0, 0);
        reflection.setAlpha(static_cast<int>(std::abs(facing) * (i % 2 == 0 ? 50 : 28)));
        painter.setBrush(reflection);
        painter.drawPolygon(QPolygonF({cut.tableCentre, table[i], table[next]}));
    }
    QColor edge = Lighter(base, 0.6);
    edge.setAlpha(170);
    painter.setPen(QPen(edge, 0.4));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(table);
}

} // namespace

QPainterPath GemItemOutline(int kind) {
    QPainterPath outline;
    outline.addPolygon(CutOf(kind).girdle);
    outline.closeSubpath();
    return outline;
}

void PaintGemItem(QPainter& painter, int kind) {
    const QColor base = KindColour(kind);
    const GemCut cut = CutOf(kind);
    const QPolygonF table = ShrunkTowards(cut.girdle, cut.tableCentre, cut.tableScale);

    // The stone's own colour under the facets, so the seams between them never
    // let the dark edge colour through.
    painter.setPen(Qt::NoPen);
    painter.setBrush(base);
    painter.drawPolygon(cut.girdle);
    PaintCrown(painter, cut, base, table);
    PaintTable(painter, cut, base, table);
    PaintEdgeShadow(painter, GemItemOutline(kind), 2.4, 140);

    painter.setPen(QPen(QColor(kRimColour), kRimWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPolygon(cut.girdle);

    // The glint sits where the lit crown meets the table, on the side of the light.
    const QRectF tableBounds = table.boundingRect();
    PaintGlint(painter, tableBounds.topLeft() + QPointF(1.0, 1.0), 11.0);
}

} // namespace zandrel::resgen
