#include "rules/SavedGame.h"

#include "rules/LevelSchedule.h"
#include "rules/Runs.h"

#include <algorithm>
#include <cstring>

namespace zandrel {

SavedGameBytes BytesOfSavedGame(const GameState& record) {
    SavedGameBytes bytes;
    std::memcpy(bytes.data(), &record, sizeof record);
    return bytes;
}

bool IsPlayableRecord(const GameState& record) {
    if (record.Level < 1 || record.Level > LastLevel)
        return false;
    // Kinds beyond the schedule's would grow past the pictures at the next new kind.
    if (record.ItemKinds != ItemKindsOnLevel(record.Level) || record.HintsLeft > HintsPerLevel)
        return false;
    if (record.TrickyCount > 32 || record.Progress >= GaugeMax)
        return false;
    // Both only ever grow from zero (and stop at their largest value).
    if (record.Score < 0 || record.Disposed < 0)
        return false;
    const bool codesValid = std::all_of(record.Board.begin(), record.Board.end(),
                                        [&](std::uint8_t code) {
                                            return code >= 1 && code <= record.ItemKinds;
                                        });
    return codesValid && !BoardHasRun(record.Board) && CountMoves(record.Board, nullptr) > 0;
}

std::optional<GameState> SavedGameFromBytes(std::span<const unsigned char> bytes) {
    GameState record;
    if (bytes.size() < sizeof record)
        return std::nullopt;
    std::memcpy(&record, bytes.data(), sizeof record);
    // A hint counter taken below zero wraps to 255: the level has none left.
    if (record.HintsLeft > HintsPerLevel)
        record.HintsLeft = 0;
    if (!IsPlayableRecord(record))
        return std::nullopt;
    return record;
}

} // namespace zandrel
