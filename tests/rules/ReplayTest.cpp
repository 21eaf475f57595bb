// A whole game played deterministically: at every turn the first entry of
// the move list is played. The rules are a function of the seeds and the
// moves alone, so this game always takes the same course.

#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

namespace zandrel::test {
namespace {

TEST(Replay, FirstListedMoveEveryTurn) {
    RecordedGame game;
    std::vector<std::int32_t> disposedPerLevel;
    std::int32_t scoreAfterLevelOne = -1;
    game.View.OnCompleteLevel = [&] {
        disposedPerLevel.push_back(game.Live.State.Disposed);
        if (game.Live.State.Level == 1)
            scoreAfterLevelOne = game.Live.State.Score;
        game.View.ClearBoardView();
        if (game.Live.State.Level != LastLevel)
            game.Live.StartLevel();
        else
            game.Live.Playing = false;
    };
    game.View.OnEndGame = [&] { game.Live.Playing = false; };

    game.Live.SetNewGameValues();
    game.Live.StartLevel();
    int swapsOnLastLevel = 0;
    while (game.Live.Playing) {
        const std::uint16_t level = game.Live.State.Level;
        const Move move = ParseMove(game.Live.Possibilities.front());
        const TPoint target = move.Target();
        game.Live.GameItemClick(move.Row, move.Column);
        game.Live.GameItemClick(target.Y, target.X);
        ASSERT_EQ(game.Live.SelCount, 0) << "the listed move was refused";
        swapsOnLastLevel = game.Live.State.Level == level ? swapsOnLastLevel + 1 : 0;
    }
    EXPECT_EQ(game.Live.State.Level, 14);
    EXPECT_EQ(swapsOnLastLevel, 7);
    EXPECT_EQ(scoreAfterLevelOne, 690);
    EXPECT_EQ(disposedPerLevel,
              (std::vector<std::int32_t>{69, 91, 72, 63, 76, 74, 64, 71, 60, 69, 63, 70, 63}));
}

} // namespace
} // namespace zandrel::test
