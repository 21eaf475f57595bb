#pragma once
// What must hold for a game between two turns, checked by the soak bot and
// the game fuzzer after every step they take.

#include "rules/Game.h"

#include <string>

namespace zandrel::test {

// Empty text when the game is sound after a step, else what is wrong: while
// it is played, every cell holds a kind 1..ItemKinds, no run is left, the
// move count equals the move list's length (and the live list's), and the
// gauge stands at 0..19 unless the level advanced or the game is over.
std::string TurnFault(const Game& game, std::uint16_t levelBefore);

// Empty text when an undo brought back exactly the 88 bytes of `before`.
std::string UndoFault(const GameState& before, const Game& game);

} // namespace zandrel::test
