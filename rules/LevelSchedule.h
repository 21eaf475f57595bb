#pragma once
// The level schedule: a new game's counters, and what entering each level
// changes (its seed, a new item kind on levels 3, 6 and 9, tricky attacks
// from level 12 on, one more every third level up to 32).

#include "rules/GameState.h"

namespace zandrel {

// Level 0 of a new game, with five kinds and no tricky attack; the board and
// the other counters are left as they are.
void SetNewGameValues(GameState& state);

// The next level's number, seed, item kinds and tricky attacks.
void EnterNextLevel(GameState& state);

// The item kinds the schedule gives a level: five, one more from levels 3, 6
// and 9 on.
constexpr std::uint8_t ItemKindsOnLevel(std::uint16_t level) {
    return static_cast<std::uint8_t>(5 + (level >= 3) + (level >= 6) + (level >= 9));
}

// Every level starts with this many hints.
constexpr std::uint8_t HintsPerLevel = 3;

} // namespace zandrel
