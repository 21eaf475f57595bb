/*
 * The checks run in order and the first failure is returned as text. The move list is rebuilt on a
 * silent copy and compared with the live list by length alone, which leaves the game under test
 * unchanged. The undo check compares raw bytes, any padding included.
 */
#include "tests/rules/GameInvariants.h"

#include "tests/rules/SilentPresentation.h"

#include <cstring>

namespace zandrel::test {

std::string TurnFault(const Game& game, std::uint16_t levelBefore) {
    const GameState& state = game.State();
    // A game that has ended gets only the gauge check, where GaugeMax itself is still allowed; its
    // board and moves are not examined.
    if (!game.Playing())
        return game.GaugeProgress() <= GaugeMax ? "" : "gauge beyond its end";
    for (std::size_t i = 0; i < state.Board.size(); ++i)
        if (state.Board[i] < 1 || state.Board[i] > state.ItemKinds)
            return "cell " + std::to_string(i) + " holds code " + std::to_string(state.Board[i]);
    if (BoardHasRun(state.Board))
        return "a run is left on the board";

    SilentGame copy(game);
    const std::uint8_t count = copy.Live.FindMoves(true);
    if (count != copy.Live.Possibilities().size())
        return "FindMoves counts " + std::to_string(count) + " but lists " +
               std::to_string(copy.Live.Possibilities().size());
    if (count != game.Possibilities().size())
        return "the live list has " + std::to_string(game.Possibilities().size()) +
               " moves, the board " + std::to_string(count);
    if (count == 0)
        return "the game goes on without a move";

    if (game.GaugeProgress() >= GaugeMax && state.Level == levelBefore)
        return "gauge at " + std::to_string(game.GaugeProgress()) + " without a level change";
    return "";
}

std::string UndoFault(const GameState& before, const Game& game) {
    if (std::memcmp(&before, &game.State(), sizeof before) != 0)
        return "undo did not restore the record byte for byte";
    return "";
}

} // namespace zandrel::test
