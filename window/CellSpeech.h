#pragma once
// What a screen reader says for one cell of the board: its place and what
// it shows, "Row 3, column 5: blue star, selected".

#include "window/KindNames.h"

#include <QString>

namespace zandrel {

// The spoken text of the cell at (row, column) showing the given code: 0 is
// an empty cell, 1..8 a kind, 9..16 that kind selected, 17..24 that kind
// marked to vanish. A code that shows no picture is an empty cell.
QString SpokenCell(int row, int column, int code, const KindNameTable& kinds);

} // namespace zandrel
