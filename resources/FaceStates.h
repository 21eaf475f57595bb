#pragma once
// The three looks of every item: plain, selected by the player, and marked
// for removal by the cascade; and the empty cell.

#include "resources/ItemPainters.h"

#include <QImage>

namespace zandrel::resgen {

enum class FaceState {
    Plain,    // file letter "a"
    Selected, // file letter "b": a gold frame and a brighter item
    Marked,   // file letter "c": a bright burst behind a smaller, glowing item
};

// The 24-bit face of item `kind` in the given state.
QImage ComposeFace(ItemPainter paintItem, int kind, FaceState state);

// The empty cell: a faint recessed outline, transparent inside.
QImage EmptyCellFace();

} // namespace zandrel::resgen
