#pragma once
// The saved-game file (.zdl): one GameState record of 88 bytes, no header.

#include "rules/GameState.h"

#include <string>

namespace zandrel {

// Writes the record whole; a failed write leaves the previous file as it was.
void WriteSavedGame(const std::string& path, const GameState& record);

// Reads the first 88 bytes of the file. A record that no normal game can
// produce is refused ("\"<path>\" is not a saved game."), so a damaged or
// foreign file never reaches the board.
GameState ReadSavedGame(const std::string& path);

// Whether a record is one a normal game between two turns can hold.
bool IsPlayableRecord(const GameState& record);

} // namespace zandrel
