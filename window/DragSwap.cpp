#include "window/DragSwap.h"

#include "rules/GameState.h"

#include <cstdlib>

namespace zandrel {

namespace {

// The row or column whose share of the grid holds the coordinate, or 0.
int GridIndex(int coordinate) {
    const int start = CellMargin - (CellPitch - CellSize) / 2;
    if (coordinate < start)
        return 0;
    const int index = (coordinate - start) / CellPitch + 1;
    return index <= BoardSide ? index : 0;
}

} // namespace

std::optional<BoardCell> DragTarget(BoardCell from, QPoint point) {
    const BoardCell to{GridIndex(point.y()), GridIndex(point.x())};
    if (to.Row == 0 || to.Column == 0)
        return std::nullopt;
    const int distance = std::abs(to.Row - from.Row) + std::abs(to.Column - from.Column);
    if (distance != 1)
        return std::nullopt;
    return to;
}

} // namespace zandrel
