#include "rules/SavedGame.h"

#include "rules/FileIO.h"
#include "rules/LevelSchedule.h"
#include "rules/Runs.h"

#include <algorithm>
#include <cstring>

namespace zandrel {

void WriteSavedGame(const std::string& path, const GameState& record) {
    WriteFileAtomically(path, &record, sizeof record);
}

bool IsPlayableRecord(const GameState& record) {
    if (record.Level < 1 || record.Level > LastLevel)
        return false;
    // Kinds beyond the schedule's would grow past the pictures at the next new kind.
    if (record.ItemKinds != ItemKindsOnLevel(record.Level) || record.HintsLeft > HintsPerLevel)
        return false;
    if (record.TrickyCount > 32 || record.Progress >= GaugeMax)
        return false;
    const bool codesValid = std::all_of(record.Board.begin(), record.Board.end(),
                                        [&](std::uint8_t code) {
                                            return code >= 1 && code <= record.ItemKinds;
                                        });
    return codesValid && !BoardHasRun(record.Board) && CountMoves(record.Board, nullptr) > 0;
}

GameState ReadSavedGame(const std::string& path) {
    const std::vector<unsigned char> bytes = ReadFilePrefix(path, sizeof(GameState));
    GameState record;
    std::memcpy(&record, bytes.data(), sizeof record);
    if (!IsPlayableRecord(record))
        throw FileError("\"" + path + "\" is not a saved game.");
    return record;
}

} // namespace zandrel
