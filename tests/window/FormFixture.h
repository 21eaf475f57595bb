#pragma once
// A main window on the offscreen platform over a fixture resource folder,
// with every modal question scripted and a short timer interval.

#include "tests/window/FaceFixture.h"
#include "platform/ScriptedAnswers.h"
#include "window/UFormMain.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>

#include <QTemporaryDir>

namespace zandrel::test {

// Counts the cells the window draws.
class CountingForm : public TFormMain {
public:
    using TFormMain::TFormMain;
    int CellsDrawn = 0;
    void ShowCell(int row, int column, std::uint8_t code) override {
        ++CellsDrawn;
        TFormMain::ShowCell(row, column, code);
    }
};

// Lets events run until the condition holds or the time is up.
bool WaitFor(const std::function<bool()>& condition, int milliseconds = 2000);

// The game's files for a test: the fixture faces, and a high-score file and
// settings file in a folder of the test's own.
GameFiles TestFiles(const FaceFixture& faces, const QTemporaryDir& folder);

class FormTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;
    // Runs before the window is made: a test adds its media files here.
    virtual void PrepareResources() {}
    // Makes the window; a test may make a subclass that records more.
    virtual std::unique_ptr<CountingForm> MakeForm(GameFiles files) {
        return std::make_unique<CountingForm>(std::move(files));
    }

    // Starts a new game and answers the level announcement.
    void StartGame();
    // Clicks the cell image at (row, column) as the player does.
    void Click(int row, int column);

    FaceFixture faces_;
    QTemporaryDir files_;
    std::unique_ptr<platform::ScriptedAnswers> script_;
    std::unique_ptr<CountingForm> form_;
};

} // namespace zandrel::test
