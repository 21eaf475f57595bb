// Starting a level: schedule, seed, announcement and a board with no run and
// at least one move.

#include "rules/Game.h"
#include "rules/Roman.h"

#include <algorithm>

namespace zandrel {

namespace {

void ApplyLevelSchedule(GameState& state) {
    const std::uint16_t level = state.Level;
    if (level == 3 || level == 6 || level == 9)
        ++state.ItemKinds;
    else if (level == 12)
        state.TrickyCount = 1;
    else if (level % 3 == 0 && state.TrickyCount < 32)
        ++state.TrickyCount;
}

std::string LevelAnnouncement(const GameState& state) {
    std::string text = "Prepare for Level " + IntToRoman(state.Level) + ".";
    if (state.Level >= 12)
        text += "\r\rWarning: " + std::to_string(state.TrickyCount) + " tricky attacks.";
    else if (state.Level == 3 || state.Level == 6 || state.Level == 9)
        text += "\r\rWarning: New item has arrived!";
    return text;
}

} // namespace

void Game::SetNewGameValues() {
    State.Level = 0;
    State.Score = 0;
    State.ItemKinds = 5;
    State.TrickyCount = 0;
    State.Seed = 10000;
}

void Game::Effect(Sound sound) {
    if (view_.IsOptionOn(Option::Sound))
        view_.PlaySnd(sound, false);
}

void Game::SetGauge(std::uint8_t progress) {
    GaugeProgress = progress;
    view_.ShowGauge(progress);
}

void Game::StartLevel() {
    ++State.Level;
    State.Seed = static_cast<std::uint16_t>(State.Level * 100 + 10000);
    Random.Reseed(State.Seed);
    ApplyLevelSchedule(State);

    Effect(Sound::LevelStart);
    view_.ShowMessage(LevelAnnouncement(State));

    State.HintsLeft = 3;
    SetGauge(0);
    State.Disposed = 0;
    CanUndo = false;
    SelCount = 0;
    Playing = true;
    view_.UpdateControls();

    do {
        for (std::uint8_t row = 1; row <= BoardSide; ++row)
            for (std::uint8_t column = 1; column <= BoardSide; ++column)
                FillCell(row, column);
    } while (FindMoves(true) == 0);
    view_.SyncBoardView();
    // The controls and the status line count the new board's moves.
    view_.UpdateControls();

    if (view_.IsOptionOn(Option::Background))
        view_.ShowBackground();
    if (view_.IsOptionOn(Option::Music))
        view_.PlayMusic();
}

void Game::FillCell(std::uint8_t row, std::uint8_t column) {
    std::uint8_t& cell = At(State.Board, row, column);
    do {
        cell = static_cast<std::uint8_t>(Random.RandomBelow(State.ItemKinds) + 1);
    } while (IsInRun(State.Board, {column, row}));
}

std::uint8_t Game::FindMoves(bool BuildList) {
    view_.ProcessMessages();
    if (!BuildList)
        return CountMoves(State.Board, nullptr);
    Possibilities.clear();
    const std::uint8_t count = CountMoves(State.Board, &Possibilities);
    // Every entry is digit, comma, digit, comma, lower-case word: byte order
    // is the list's case-insensitive order.
    std::sort(Possibilities.begin(), Possibilities.end());
    view_.SetBoardEnabled(!Possibilities.empty());
    return count;
}

} // namespace zandrel
