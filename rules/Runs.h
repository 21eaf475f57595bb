#pragma once
// Where runs are and which swaps make them. A run is three equal cell codes
// side by side in a row or a column; codes compare as raw bytes.

#include "rules/GameState.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel {

using MoveList = std::vector<std::string>;

bool IsInRun(const TBoard& board, TPoint p);
bool SwapMakesRun(TBoard board, TPoint p1, TPoint p2);
bool BoardHasRun(const TBoard& board);

// Counts every move that puts the moved item into a run. With a list, also
// appends one entry per move ("row,column,direction") in board order; the
// caller sorts it.
std::uint8_t CountMoves(const TBoard& board, MoveList* moves);

} // namespace zandrel
