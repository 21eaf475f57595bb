#pragma once
// Swapping by dragging: a press on an item dragged onto a neighbour plays as
// a click on the item and then a click on the neighbour.

#include <QPoint>

#include <optional>

namespace zandrel {

// The board's grid inside the board panel: cell (row, column), both 1..8,
// lies at CellMargin + CellPitch x (n - 1), CellSize pixels square.
inline constexpr int CellMargin = 13;
inline constexpr int CellPitch = 40;
inline constexpr int CellSize = 30;

struct BoardCell {
    int Row = 0;
    int Column = 0;
    friend bool operator==(const BoardCell&, const BoardCell&) = default;
};

// The neighbour that a drag from `from`, released at `point` of the board
// panel, asks to swap with. Each cell owns the half gaps around it, so a
// release between two cells counts for the nearer one. Nothing when the
// release is on the cell itself, on a cell that is not a neighbour, or off
// the board.
std::optional<BoardCell> DragTarget(BoardCell from, QPoint point);

} // namespace zandrel
