#pragma once
// A stand-in for the main window that records every presentation call in
// order, so a test can check exactly what a player would see and hear.

#include "rules/Game.h"
#include "rules/Presentation.h"

#include <array>
#include <functional>
#include <string>
#include <vector>

namespace zandrel::test {

class RecordingPresentation : public Presentation {
public:
    std::vector<std::string> Log;
    std::array<int, CellCount> Tags;
    Game* Live = nullptr; // the game whose board SyncBoardView reads
    bool SoundOn = true;
    bool MusicOn = true;
    bool BackgroundOn = true;
    int Interval = 3000;
    bool LogProcessMessages = false;
    std::function<void()> OnCompleteLevel;
    std::function<void()> OnEndGame;

    RecordingPresentation() { Tags.fill(-1); }

    void ShowCell(int row, int column, std::uint8_t code) override {
        Tags[CellIndex(row, column)] = code;
        Record("cell " + std::to_string(row) + std::to_string(column) + "=" + std::to_string(code));
    }
    int ShownCode(int row, int column) const override { return Tags[CellIndex(row, column)]; }
    void SyncBoardView() override {
        Record("sync");
        for (int row = 1; row <= BoardSide; ++row)
            for (int column = 1; column <= BoardSide; ++column) {
                const std::uint8_t code = At(Live->State.Board, row, column);
                if (Tags[CellIndex(row, column)] != code)
                    ShowCell(row, column, code);
            }
    }
    void ClearBoardView() override {
        Record("clear");
        Live->State.Board.fill(0);
        SyncBoardView();
        Live->SetGauge(0);
    }
    void SetBoardEnabled(bool enabled) override { Record(enabled ? "board on" : "board off"); }
    void UpdateControls() override { Record("controls"); }
    void ShowStatus(const std::string& text) override { Record("status " + text); }
    void ShowGrade(std::uint8_t n) override { Record("grade " + std::to_string(n)); }
    void ShowGauge(std::uint8_t progress) override { Record("gauge " + std::to_string(progress)); }
    void ShowMessage(const std::string& text) override { Record("message " + text); }
    bool IsOptionOn(Option option) const override {
        switch (option) {
        case Option::Sound:
            return SoundOn;
        case Option::Music:
            return MusicOn;
        case Option::Background:
            return BackgroundOn;
        default:
            return false;
        }
    }
    void PlaySnd(Sound sound, bool wait) override {
        Record("sound " + std::to_string(static_cast<int>(sound)) + (wait ? " wait" : ""));
    }
    void ShowBackground() override { Record("background"); }
    void PlayMusic() override { Record("music"); }
    int TimerInterval() const override { return Interval; }
    void Pause(int milliseconds) override { Record("pause " + std::to_string(milliseconds)); }
    void ProcessMessages() override {
        if (LogProcessMessages)
            Record("process");
    }
    void CompleteLevel() override {
        Record("complete level");
        if (OnCompleteLevel)
            OnCompleteLevel();
    }
    void EndGame() override {
        Record("end game");
        if (OnEndGame)
            OnEndGame();
    }

    // The logged events that start with `prefix`, in order.
    std::vector<std::string> Only(const std::string& prefix) const {
        std::vector<std::string> found;
        for (const std::string& event : Log)
            if (event.starts_with(prefix))
                found.push_back(event);
        return found;
    }
    void Record(std::string event) { Log.push_back(std::move(event)); }
};

// A game wired to a recorder.
struct RecordedGame {
    RecordingPresentation View;
    Game Live{View};
    RecordedGame() { View.Live = &Live; }
};

// Sound indexes as logged.
inline std::string SoundEvent(Sound sound) {
    return "sound " + std::to_string(static_cast<int>(sound));
}

} // namespace zandrel::test
