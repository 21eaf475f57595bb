/*
 * Steps a game's counters from level to level: SetNewGameValues leaves level 0, so the first
 * EnterNextLevel gives level 1 and seed 10100.
 */
#include "rules/LevelSchedule.h"

namespace zandrel {

void SetNewGameValues(GameState& state) {
    state.Level = 0;
    state.Score = 0;
    state.ItemKinds = 5;
    state.TrickyCount = 0;
    state.Seed = 10000;
}

void EnterNextLevel(GameState& state) {
    const auto level = static_cast<std::uint16_t>(state.Level + 1);
    state.Level = level;
    state.Seed = static_cast<std::uint16_t>(level * 100 + 10000);
    // Levels 3, 6 and 9 stop here, so level 15 is the first to raise the 1 set on level 12.
    if (level == 3 || level == 6 || level == 9)
        ++state.ItemKinds;
    else if (level == 12)
        state.TrickyCount = 1;
    else if (level % 3 == 0 && state.TrickyCount < 32)
        ++state.TrickyCount;
}

} // namespace zandrel
