#pragma once
// A presentation that shows nothing and keeps only what the rules read back:
// the code each cell shows. Fast enough for games played by the thousand on
// copies, as the look-ahead bot and the game fuzzer do.

#include "rules/Game.h"
#include "rules/Presentation.h"

#include <array>

namespace zandrel::test {

class SilentPresentation : public Presentation {
public:
    Game* Live = nullptr; // the game whose board SyncBoardView reads
    bool LevelCompleted = false;
    bool GameEnded = false;

    SilentPresentation() { Tags.fill(-1); }

    // Shows the live board as it stands, nothing selected.
    void ShowBoard() {
        for (int i = 0; i < CellCount; ++i)
            Tags[static_cast<std::size_t>(i)] = Live->State.Board[static_cast<std::size_t>(i)];
    }

    void ShowCell(int row, int column, std::uint8_t code) override {
        Tags[CellIndex(row, column)] = code;
    }
    int ShownCode(int row, int column) const override { return Tags[CellIndex(row, column)]; }
    void SyncBoardView() override { ShowBoard(); }
    void ClearBoardView() override {
        Live->State.Board.fill(0);
        ShowBoard();
        Live->SetGauge(0);
    }
    void SetBoardEnabled(bool) override {}
    void UpdateControls() override {}
    void ShowStatus(const std::string&) override {}
    void ShowGrade(std::uint8_t) override {}
    void ShowGauge(std::uint8_t) override {}
    void ShowMessage(const std::string&) override {}
    bool IsOptionOn(Option) const override { return false; }
    void PlaySnd(Sound, bool) override {}
    void ShowBackground() override {}
    void PlayMusic() override {}
    int TimerInterval() const override { return 0; }
    void Pause(int) override {}
    void ProcessMessages() override {}
    void CompleteLevel() override { LevelCompleted = true; }
    void EndGame() override {
        GameEnded = true;
        Live->Playing = false;
    }

    std::array<int, CellCount> Tags;
};

// A game wired to a silent presentation.
struct SilentGame {
    SilentPresentation View;
    Game Live{View};
    SilentGame() { View.Live = &Live; }
    SilentGame(const SilentGame&) = delete;
    SilentGame& operator=(const SilentGame&) = delete;
};

// Copies everything a game holds between two turns into `to`, which keeps
// its own presentation; the copy then plays exactly as the original would.
inline void CopyGame(const Game& from, Game& to) {
    to.State = from.State;
    to.UndoState = from.UndoState;
    to.CanUndo = from.CanUndo;
    to.SelCount = from.SelCount;
    to.Sel[0] = from.Sel[0];
    to.Sel[1] = from.Sel[1];
    to.Playing = from.Playing;
    to.Busy = from.Busy;
    to.Possibilities = from.Possibilities;
    to.Random = from.Random;
    to.GaugeProgress = from.GaugeProgress;
}

} // namespace zandrel::test
