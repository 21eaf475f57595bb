#pragma once
// Puts a test's game at a position: the live record changed in place, the
// random generator at a given state, or the first level of a new game.

#include "rules/Game.h"
#include "rules/LevelSchedule.h"

#include <cstdint>
#include <functional>

namespace zandrel::test {

inline void ChangeRecord(Game& game, const std::function<void(GameState&)>& change) {
    GameState record = game.State();
    change(record);
    game.SetPosition(record);
}

inline void SetRandomState(Game& game, std::uint32_t state) {
    game.SetPosition(game.State(), GameRandom{state});
}

// Level 1 of a new game as the flow starts it, without the new game's sound.
inline void StartFirstLevel(Game& game) {
    ChangeRecord(game, [](GameState& record) { SetNewGameValues(record); });
    game.StartLevel();
}

} // namespace zandrel::test
