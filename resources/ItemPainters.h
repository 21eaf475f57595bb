#pragma once
// The item drawings of the four face sets. Each paints item kind 1 to 8 into
// the 30 by 30 face around its centre, with a dark rim on every outer edge.

#include <QPainter>

namespace zandrel::resgen {

using ItemPainter = void (*)(QPainter& painter, int kind);

// Flat figures: circle, square, triangle, diamond, hexagon, star, cross, heart.
void PaintShapeItem(QPainter& painter, int kind);

// The letters A to H on rounded square tiles.
void PaintLetterItem(QPainter& painter, int kind);

// The digits 1 to 8 on round tiles.
void PaintNumberItem(QPainter& painter, int kind);

// Shaded gems of eight cuts, with facets and a sparkle.
void PaintGemItem(QPainter& painter, int kind);

} // namespace zandrel::resgen
