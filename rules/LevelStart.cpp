// Starting a level: schedule, seed, announcement and a board with no run and
// at least one move.

#include "rules/Game.h"
#include "rules/LevelSchedule.h"
#include "rules/Roman.h"

namespace zandrel {

namespace {

GameText LevelAnnouncement(const GameState& state) {
    const std::string level = IntToRoman(state.Level);
    if (state.Level >= 12)
        return ZANDREL_TEXT_N("Message", "Prepare for Level %1.\r\rWarning: %n tricky attacks.")
            .Arg(level)
            .WithCount(state.TrickyCount);
    // These levels match the ones on which EnterNextLevel adds a kind; it has already run, so
    // state.Level is the level about to be played.
    if (state.Level == 3 || state.Level == 6 || state.Level == 9)
        return ZANDREL_TEXT("Message", "Prepare for Level %1.\r\rWarning: New item has arrived!")
            .Arg(level);
    return ZANDREL_TEXT("Message", "Prepare for Level %1.").Arg(level);
}

} // namespace

void Game::StartLevel() {
    EnterNextLevel(state_);
    // The seed follows from the level number alone, so it must be set before the board below makes
    // its first draw.
    random_.Reseed(state_.Seed);

    view_->PlaySnd(Sound::LevelStart, false);
    view_->ShowMessage(LevelAnnouncement(state_));

    state_.HintsLeft = 3;
    SetGauge(0);
    state_.Disposed = 0;
    canUndo_ = false;
    selCount_ = 0;
    playing_ = true;
    view_->UpdateControls();

    // A board without a move is drawn afresh, and ShowBoard waits until one is accepted, so
    // rejected boards are not shown.
    do {
        for (std::uint8_t row = 1; row <= BoardSide; ++row)
            for (std::uint8_t column = 1; column <= BoardSide; ++column)
                FillCell(row, column);
    } while (FindMoves(true) == 0);
    ShowBoard();
    // The controls and the status line count the new board's moves.
    view_->UpdateControls();

    view_->ShowBackground();
    view_->PlayMusic();
}

// Redraws one cell until it lies in no run. Its row and its column can each rule out at most two
// kinds, so with five kinds at least one fits.
void Game::FillCell(std::uint8_t row, std::uint8_t column) {
    std::uint8_t& cell = At(state_.Board, row, column);
    do {
        cell = static_cast<std::uint8_t>(random_.RandomBelow(state_.ItemKinds) + 1);
    } while (IsInRun(state_.Board, {column, row}));
}

} // namespace zandrel
