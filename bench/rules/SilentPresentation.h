/*
 * Each override has an empty body or returns a constant, so what the rules send here is dropped
 * and no call changes what a later one answers.
 */
#pragma once
// A presentation that shows nothing and never waits: the rules' own cost.

#include "Presentation.h"

namespace zandrel::bench {

class SilentPresentation : public Presentation {
public:
    void ShowCell(int, int, std::uint8_t) override {}
    // Gives -1 even after ShowCell has passed a code for that cell, so the view cannot serve as a
    // copy of the board.
    int ShownCode(int, int) const override { return -1; }
    void SyncBoardView() override {}
    void ClearBoardView() override {}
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
    void CompleteLevel() override {}
    void EndGame() override {}
};

} // namespace zandrel::bench
