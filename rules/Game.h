#pragma once
// The live game and the rules that change it: level start and generation,
// the clearing cascade, tricky attacks, the player's turn, hints and undo.
// Everything visible or audible goes through the Presentation it is given.

#include "rules/GameRandom.h"
#include "rules/GameState.h"
#include "rules/Presentation.h"
#include "rules/Runs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel {

class Game {
public:
    explicit Game(Presentation& view) : view_(view) {}

    GameState State{};
    GameState UndoState{};
    bool CanUndo = false;
    std::uint8_t SelCount = 0;
    TPoint Sel[2]{};
    bool Playing = false;
    bool Busy = false;
    MoveList Possibilities;
    GameRandom Random;
    std::uint8_t GaugeProgress = 0; // accepted swaps of the level, 0..GaugeMax

    // Level start and generation.
    void SetNewGameValues();
    void StartLevel();
    void FillCell(std::uint8_t row, std::uint8_t column);
    std::uint8_t FindMoves(bool BuildList);
    void SetGauge(std::uint8_t progress);

    // The clearing cascade after an accepted swap.
    void PerformSwap();
    void ResolveRuns();

    // The board's own moves from level 12 on.
    void TrickyAttack();
    void TrickyChange();
    void TrickySwap();

    // A click on a cell image, decided and, when accepted, played to its end.
    void GameItemClick(int row, int column);

    // One hint in a message box; taking marks off once every move was shown.
    void ShowHint();
    void ResetHintMarks();

    // The one undo step.
    void Undo();

    // Takes over a record read from a saved game, and makes one to save.
    void AdoptLoadedRecord(const GameState& record);
    GameState RecordForSave();

private:
    void PlayAcceptedSwap();
    void Effect(Sound sound);
    bool KindFits(int row, int column, std::uint8_t kind);

    void CollectRuns(std::vector<std::string>& runs) const;
    static void DropContainedRuns(std::vector<std::string>& runs);
    void MarkRuns(std::vector<std::string>& runs);
    std::uint8_t ClearMarked();
    void CollapseColumns();

    Presentation& view_;
};

// The first entry of a move list, decoded: the item at (row, column) moves
// in the direction named by the word. Hint marks ("*") are skipped.
struct Move {
    int Row = 0;
    int Column = 0;
    std::string Direction;
    TPoint Target() const;
};
Move ParseMove(const std::string& entry);

} // namespace zandrel
