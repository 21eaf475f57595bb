#pragma once
// A presentation that shows nothing. Fast enough for games played by the
// thousand on copies, as the look-ahead bot and the game fuzzer do.

#include "rules/Game.h"
#include "rules/Presentation.h"

namespace zandrel::test {

class SilentPresentation : public Presentation {
public:
    void ShowCell(int, int, std::uint8_t) override {}
    void SetBoardEnabled(bool) override {}
    void ClearBoardView() override {}
    void UpdateControls() override {}
    void ShowStatus(const GameText&) override {}
    void ShowGrade(std::uint8_t) override {}
    void ShowGauge(std::uint8_t) override {}
    void ShowMessage(const GameText&) override {}
    void PlaySnd(Sound, bool) override {}
    void Beep() override {}
    void ShowBackground() override {}
    void PlayMusic() override {}
    void StopMusic() override {}
    void Pause(PauseLength) override {}
    void ProcessMessages() override {}
    void ShowLevelReport(const GameText&) override {}
    void LevelStarted() override {}
    void ShowGameOver() override {}
    void ShowHighScores(bool) override {}
};

// A game wired to a silent presentation: a new one, or a copy of a game
// that then plays exactly as the original would.
struct SilentGame {
    SilentPresentation View;
    Game Live{View};
    SilentGame() = default;
    explicit SilentGame(const Game& from) : Live(from, View) {}
    SilentGame(const SilentGame&) = delete;
    SilentGame& operator=(const SilentGame&) = delete;
};

} // namespace zandrel::test
