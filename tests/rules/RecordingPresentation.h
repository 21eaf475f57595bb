#pragma once
// A stand-in for the main window that records every presentation call in
// order, so a test can check exactly what a player would see and hear. Like
// the window, it plays sounds, music and the background only when their
// options are on.

#include "rules/Game.h"
#include "rules/Presentation.h"

#include <functional>
#include <string>
#include <vector>

namespace zandrel::test {

class RecordingPresentation : public Presentation {
public:
    std::vector<std::string> Log;
    bool SoundOn = true;
    bool MusicOn = true;
    bool BackgroundOn = true;
    int Interval = 3000;
    bool LogProcessMessages = false;
    std::function<void()> OnLevelReport;

    void ShowCell(int row, int column, std::uint8_t code) override {
        Record("cell " + std::to_string(row) + std::to_string(column) + "=" + std::to_string(code));
    }
    void SetBoardEnabled(bool enabled) override { Record(enabled ? "board on" : "board off"); }
    void ClearBoardView() override { Record("clear"); }
    void UpdateControls() override { Record("controls"); }
    void ShowStatus(const GameText& text) override { Record("status " + EnglishText(text)); }
    void ShowGrade(std::uint8_t n) override { Record("grade " + std::to_string(n)); }
    void ShowGauge(std::uint8_t progress) override { Record("gauge " + std::to_string(progress)); }
    void ShowMessage(const GameText& text) override { Record("message " + EnglishText(text)); }
    void PlaySnd(Sound sound, bool wait) override {
        if (SoundOn)
            Record("sound " + std::to_string(static_cast<int>(sound)) + (wait ? " wait" : ""));
    }
    void Beep() override {
        if (SoundOn)
            Record("beep");
    }
    void ShowBackground() override {
        if (BackgroundOn)
            Record("background");
    }
    void PlayMusic() override {
        if (MusicOn)
            Record("music");
    }
    void StopMusic() override { Record("stop music"); }
    void Pause(PauseLength length) override {
        Record("pause " + std::to_string(Interval / static_cast<int>(length)));
    }
    void ProcessMessages() override {
        if (LogProcessMessages)
            Record("process");
    }
    void ShowLevelReport(const GameText& report) override {
        Record("report " + EnglishText(report));
        if (OnLevelReport)
            OnLevelReport();
    }
    void LevelStarted() override { Record("level started"); }
    void ShowGameOver() override { Record("game over"); }
    void ShowHighScores(bool offerEntry) override {
        Record(offerEntry ? "high scores offered" : "high scores");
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
};

// Sound indexes as logged.
inline std::string SoundEvent(Sound sound) {
    return "sound " + std::to_string(static_cast<int>(sound));
}

} // namespace zandrel::test
