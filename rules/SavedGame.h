#pragma once
// The saved-game file (.zdl): one GameState record of 88 bytes, no header.
// Only bytes and records here; the window reads and writes the file.

#include "rules/GameState.h"

#include <array>
#include <optional>
#include <span>

namespace zandrel {

using SavedGameBytes = std::array<unsigned char, GameStateSize>;

// The record's bytes as the file holds them, padding included.
SavedGameBytes BytesOfSavedGame(const GameState& record);

// The record in the first 88 bytes, or nothing when there are fewer or the
// record is one no normal game can produce, so a damaged or foreign file
// never reaches the board. A hint count above 3 (a counter that went below
// zero) is read as 0.
std::optional<GameState> SavedGameFromBytes(std::span<const unsigned char> bytes);

// Whether a record is one a normal game between two turns can hold.
bool IsPlayableRecord(const GameState& record);

} // namespace zandrel
