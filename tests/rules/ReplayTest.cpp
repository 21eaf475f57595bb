// A whole game played deterministically: at every turn the first entry of
// the move list is played. The rules are a function of the seeds and the
// moves alone, so this game always takes the same course.

#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

TEST(Replay, FirstListedMoveEveryTurn) {
    RecordedGame game;
    game.Live.NewGame();
    int swapsOnLastLevel = 0;
    std::int32_t scoreAfterLevelOne = -1;
    while (game.Live.Playing()) {
        const std::uint16_t level = game.Live.State().Level;
        const Move move = ParseMove(game.Live.Possibilities().front());
        const TPoint target = move.Target();
        game.Live.GameItemClick(move.Row, move.Column);
        game.Live.GameItemClick(target.Y, target.X);
        ASSERT_EQ(game.Live.SelCount(), 0) << "the listed move was refused";
        swapsOnLastLevel = game.Live.State().Level == level ? swapsOnLastLevel + 1 : 0;
        if (level == 1 && game.Live.State().Level == 2)
            scoreAfterLevelOne = game.Live.State().Score;
    }
    EXPECT_EQ(game.Live.Ended(), GameEnd::NoMove);
    EXPECT_EQ(game.Live.State().Level, 14);
    EXPECT_EQ(swapsOnLastLevel, 7);
    EXPECT_EQ(scoreAfterLevelOne, 690);
    std::vector<std::int32_t> disposedPerLevel;
    for (const std::string& report : game.View.Only("report "))
        disposedPerLevel.push_back(std::stoi(report.substr(report.find("disposed: ") + 10)));
    EXPECT_EQ(disposedPerLevel,
              (std::vector<std::int32_t>{69, 91, 72, 63, 76, 74, 64, 71, 60, 69, 63, 70, 63}));
}

} // namespace
} // namespace zandrel::test
