#pragma once
// The three looks of every item: plain, selected by the player, and marked
// for removal by the cascade; and the empty cell.

#include "resources/ItemPainters.h"

#include <QImage>

namespace zandrel::resgen {

enum class FaceState {
    Plain,    // file letter "a"
    Selected, // file letter "b": the item at full size with a gold band inside its rim
    Marked,   // file letter "c": a bright burst behind a smaller item
};

// The 24-bit face of item `kind` in the given state, `side` pixels square.
QImage ComposeFace(const ItemPainter& item, int kind, FaceState state, int side);

// The empty cell: a faint recessed outline, transparent inside.
QImage EmptyCellFace(int side);

} // namespace zandrel::resgen
