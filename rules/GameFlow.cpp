// A game from its start to its end: a new game, a loaded one, the end of a
// level with its report, the next level or the end after the last, and the
// end of a game with its reason.

#include "rules/BusyScope.h"
#include "rules/Game.h"
#include "rules/LevelSchedule.h"
#include "rules/Roman.h"

namespace zandrel {

void Game::RunCommand(const std::function<void()>& command) {
    if (busy_)
        return;
    BusyScope busy(busy_, *view_);
    command();
}

void Game::NewGame() {
    SetNewGameValues(state_);
    ended_.reset();
    ClearBoard();
    view_->PlaySnd(Sound::NewGame, true);
    StartLevel();
    view_->LevelStarted();
}

void Game::Load(const GameState& record) {
    state_ = record;
    ended_.reset();
    SetGauge(record.Progress);
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column)
            Show(row, column, At(state_.Board, row, column));
    FindMoves(true);
    playing_ = true;
    selCount_ = 0;
    canUndo_ = false;
    view_->UpdateControls();
}

GameState Game::RecordForSave() {
    state_.Progress = gaugeProgress_;
    return state_;
}

void Game::GiveUp() { EndGame(GameEnd::GivenUp); }

void Game::CompleteLevel() {
    view_->PlaySnd(Sound::LevelDone, false);
    ClearBoard();
    const auto average = static_cast<std::uint16_t>(state_.Disposed / GaugeMax);
    view_->ShowLevelReport(
        ZANDREL_TEXT("Message", "Level %1 is completed.\r\rItem disposed: %2\rAverage: %3")
            .Arg(IntToRoman(state_.Level))
            .Arg(state_.Disposed)
            .Arg(average));
    if (state_.Level != LastLevel) {
        StartLevel();
        view_->LevelStarted();
        return;
    }
    EndGame(GameEnd::LastLevelDone);
}

void Game::EndGame(GameEnd end) {
    playing_ = false;
    ended_ = end;
    if (end == GameEnd::LastLevelDone) {
        view_->UpdateControls();
        view_->ShowStatus(ZANDREL_TEXT("StatusLine", "Game Over"));
        view_->Beep();
        view_->ShowMessage(ZANDREL_TEXT(
            "Message", "Game Over\r\rCongratulation! You just finished the last level of this game."));
        view_->ShowHighScores(true);
        return;
    }
    view_->ShowGameOver();
    view_->PlaySnd(Sound::GameOver, false);
    view_->StopMusic();
    view_->ShowMessage(end == GameEnd::NoMove
                           ? ZANDREL_TEXT("Message", "Game Over\r\rNo more possible move.")
                           : ZANDREL_TEXT("Message", "Game Over\r\rGame stop by user."));
    // A game given up or lost on its first level enters no high score.
    view_->ShowHighScores(state_.Level > 1);
    ClearBoard();
    view_->UpdateControls();
}

} // namespace zandrel
