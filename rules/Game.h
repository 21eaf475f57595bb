#pragma once
// The live game from its start to its end and the rules that change it: the
// flow (new game, the end of a level, the next level or the end of the game
// and its reason), level start and generation, the clearing cascade, tricky
// attacks, the player's turn and selection, hints and undo. The game keeps
// what it showed on the board; everything visible or audible goes out
// through the Presentation it is given.

#include "rules/GameRandom.h"
#include "rules/GameState.h"
#include "rules/Presentation.h"
#include "rules/Runs.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace zandrel {

// Why a game ended.
enum class GameEnd : std::uint8_t { NoMove, GivenUp, LastLevelDone };

class Game {
public:
    explicit Game(Presentation& view) : view_(&view) {}
    // The same game shown on another presentation: a value copy of all it holds.
    Game(const Game& other, Presentation& view) : Game(other) { view_ = &view; }
    Game& operator=(const Game&) = delete;

    // --- What the game holds ---
    const GameState& State() const { return state_; }
    const GameState& UndoState() const { return undoState_; }
    bool CanUndo() const { return canUndo_; }
    bool Playing() const { return playing_; }
    // A turn or a game command is running.
    bool Busy() const { return busy_; }
    // How the last game ended; nothing while a game runs or before the first.
    std::optional<GameEnd> Ended() const { return ended_; }
    const MoveList& Possibilities() const { return possibilities_; }
    // Accepted swaps of the level, 0..GaugeMax.
    std::uint8_t GaugeProgress() const { return gaugeProgress_; }
    // Items the player selected: 0, 1, or 2 while a swap is decided.
    std::uint8_t SelCount() const { return selCount_; }
    TPoint Selected(int index) const { return sel_[index]; }
    // The code a cell was last drawn with, -1 before it was drawn.
    int ShownCode(int row, int column) const { return shown_[CellIndex(row, column)]; }

    // --- The flow ---
    // A new game from level 1.
    void NewGame();
    // Takes over a record read from a saved game, and makes one to save.
    void Load(const GameState& record);
    GameState RecordForSave();
    // The player gives up: the game ends here.
    void GiveUp();
    // Runs a command that changes or replaces the game unless a turn or
    // another command runs; the game is busy meanwhile, on every way out.
    void RunCommand(const std::function<void()>& command);

    // --- The player's turn, hints, undo ---
    // A click on a cell, decided and, when accepted, played to its end.
    void GameItemClick(int row, int column);
    void ShowHint();
    void ResetHintMarks();
    void Undo();

    // --- The board on the screen ---
    // Draws every cell whose shown code differs from the board.
    void ShowBoard();
    // Draws every cell again (another face set): every item shows plain and
    // nothing stays selected.
    void Redraw();
    // Empties the board and what surrounds it; the gauge goes back to 0.
    void ClearBoard();

    // --- Steps of the rules, each as a turn or a level start takes it ---
    void StartLevel();
    void FillCell(std::uint8_t row, std::uint8_t column);
    std::uint8_t FindMoves(bool BuildList);
    void SetGauge(std::uint8_t progress);
    void PerformSwap(TPoint first, TPoint second);
    void ResolveRuns();
    void TrickyAttack();
    void TrickyChange();
    void TrickySwap();

    // Puts the game at a position as it stands, nothing drawn or searched: a
    // test, a benchmark or a fuzzed game starts from there.
    void SetPosition(const GameState& record, GameRandom random);
    void SetPosition(const GameState& record) { SetPosition(record, random_); }
    void SetMoves(MoveList moves) { possibilities_ = std::move(moves); }

private:
    Game(const Game&) = default;

    void Show(int row, int column, std::uint8_t code);
    void PlayAcceptedSwap();
    void CompleteLevel();
    void EndGame(GameEnd end);
    bool KindFits(int row, int column, std::uint8_t kind);

    void CollectRuns(std::vector<std::string>& runs) const;
    static void DropContainedRuns(std::vector<std::string>& runs);
    void MarkRuns(std::vector<std::string>& runs);
    std::uint8_t ClearMarked();
    void CollapseColumns();

    Presentation* view_;
    GameState state_{};
    GameState undoState_{};
    bool canUndo_ = false;
    bool playing_ = false;
    bool busy_ = false;
    std::optional<GameEnd> ended_;
    MoveList possibilities_;
    GameRandom random_;
    std::uint8_t gaugeProgress_ = 0;
    std::uint8_t selCount_ = 0;
    TPoint sel_[2]{};
    std::array<int, CellCount> shown_ = [] {
        std::array<int, CellCount> none{};
        none.fill(-1);
        return none;
    }();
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
