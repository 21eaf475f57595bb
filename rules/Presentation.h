#pragma once
// Everything the rules show and play: output only, the rules never ask it
// anything. The main window implements it; tests implement it as a recorder,
// so the order of marks, draws, sounds and pauses is checked exactly and
// without waiting.

#include "rules/GameText.h"

#include <cstdint>

namespace zandrel {

// The fifteen sound effects, by their index in the resource folder (01.wav is 0).
enum class Sound : std::uint8_t {
    Startup,
    Exit,
    NewGame,
    GameOver,
    LevelStart,
    LevelDone,
    Select,
    Deselect,
    NotAdjacent,
    NoRow,
    Swap,
    Vanish,
    Fall,
    TrickySwap,
    TrickyChange,
};

// An animation pause as a part of the status timer's interval, the time base
// the player sets with the game's speed.
enum class PauseLength : std::uint8_t { Half = 2, Quarter = 4, Tenth = 10 };

class Presentation {
public:
    virtual ~Presentation() = default;

    // Board view. ShowCell draws one cell and has it on the screen before it
    // returns (it lets pending events run).
    virtual void ShowCell(int row, int column, std::uint8_t code) = 0;
    virtual void SetBoardEnabled(bool enabled) = 0;
    // The board was emptied: what surrounds it goes too (the background
    // picture, the level and score displays, the music).
    virtual void ClearBoardView() = 0;

    // Controls and status line.
    virtual void UpdateControls() = 0;
    virtual void ShowStatus(const GameText& text) = 0;
    virtual void ShowGrade(std::uint8_t n) = 0;
    virtual void ShowGauge(std::uint8_t progress) = 0;

    // A plain notice: application title, OK, no icon; returns when dismissed.
    virtual void ShowMessage(const GameText& text) = 0;

    // Sounds and media, each as far as the player's options allow.
    virtual void PlaySnd(Sound sound, bool wait) = 0;
    virtual void Beep() = 0;
    virtual void ShowBackground() = 0;
    virtual void PlayMusic() = 0;
    virtual void StopMusic() = 0;

    // Time: a pause blocks input; ProcessMessages lets pending events run.
    virtual void Pause(PauseLength length) = 0;
    virtual void ProcessMessages() = 0;

    // The game's milestones. A level's report is read with "Congratulation"
    // held on the status line; a new level's board takes the keyboard; a
    // game that ended on no move or given up shows "GAME OVER" there; at the
    // end of a game the high scores are shown, after asking for a name when
    // the game may enter them.
    virtual void ShowLevelReport(const GameText& report) = 0;
    virtual void LevelStarted() = 0;
    virtual void ShowGameOver() = 0;
    virtual void ShowHighScores(bool offerEntry) = 0;

    // A turn or a command has run to its end, on whatever way out: the game
    // is no longer busy. The window answers a close asked meanwhile.
    virtual void StepEnded() {}
};

} // namespace zandrel
