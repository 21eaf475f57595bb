#pragma once
// Everything the board rules need from the screen and the speakers. The main
// window implements it; tests implement it as a recorder, so the order of
// marks, draws, sounds and pauses is checked exactly and without waiting.

#include <cstdint>
#include <string>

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

enum class Option : std::uint8_t { Sound, Music, Background, FastMovement };

class Presentation {
public:
    virtual ~Presentation() = default;

    // Board view. ShowCell draws one cell, records the code as the cell's
    // shown code and has it on the screen before it returns (it lets pending
    // events run). ShownCode is that recorded code, -1 when nothing valid is shown.
    virtual void ShowCell(int row, int column, std::uint8_t code) = 0;
    virtual int ShownCode(int row, int column) const = 0;
    virtual void SyncBoardView() = 0;
    virtual void ClearBoardView() = 0;
    virtual void SetBoardEnabled(bool enabled) = 0;

    // Controls and status line.
    virtual void UpdateControls() = 0;
    virtual void ShowStatus(const std::string& text) = 0;
    virtual void ShowGrade(std::uint8_t n) = 0;
    virtual void ShowGauge(std::uint8_t progress) = 0;

    // A plain notice: application title, OK, no icon; returns when dismissed.
    virtual void ShowMessage(const std::string& text) = 0;

    // Options, sounds and media.
    virtual bool IsOptionOn(Option option) const = 0;
    virtual void PlaySnd(Sound sound, bool wait) = 0;
    virtual void ShowBackground() = 0;
    virtual void PlayMusic() = 0;

    // Time: the status timer's interval is the base of every animation pause;
    // a pause blocks input; ProcessMessages lets pending events run.
    virtual int TimerInterval() const = 0;
    virtual void Pause(int milliseconds) = 0;
    virtual void ProcessMessages() = 0;

    // The ends of a turn that belong to the game's lifecycle.
    virtual void CompleteLevel() = 0;
    virtual void EndGame() = 0;
};

} // namespace zandrel
