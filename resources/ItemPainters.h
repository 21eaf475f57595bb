#pragma once
// The item drawings of the four face sets. Each paints item kind 1 to 8 into
// the 30 by 30 face around its centre, with a dark rim along its outline, and
// gives that outline so the looks of an item can fit and edge it.

#include <QPainter>
#include <QPainterPath>

namespace zandrel::resgen {

struct ItemPainter {
    void (*paint)(QPainter& painter, int kind);
    QPainterPath (*outline)(int kind); // the path the item's dark rim follows
};

// Flat figures: circle, square, triangle, diamond, hexagon, star, cross, heart.
void PaintShapeItem(QPainter& painter, int kind);
QPainterPath ShapeItemOutline(int kind);

// The letters A to H on rounded square tiles.
void PaintLetterItem(QPainter& painter, int kind);
QPainterPath LetterItemOutline(int kind);

// The digits 1 to 8 on round tiles.
void PaintNumberItem(QPainter& painter, int kind);
QPainterPath NumberItemOutline(int kind);

// Shaded gems of eight cuts, with facets and a sparkle.
void PaintGemItem(QPainter& painter, int kind);
QPainterPath GemItemOutline(int kind);

// The width of the dark rim every item draws along its outline.
inline constexpr double kRimWidth = 1.2;

} // namespace zandrel::resgen
