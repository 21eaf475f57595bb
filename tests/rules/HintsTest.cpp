/*
 * Drives ShowHint on move lists set by hand and reads the outcome from the recorder's log and from
 * the list. A shown move is marked by a '*' in front of its entry, so the memory of past hints
 * lives in the list itself and goes when the list is rebuilt. Which unmarked move comes next is
 * left open, so the tests compare sets and counts, not an order.
 */
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <set>

namespace zandrel::test {
namespace {

struct HintGame {
    RecordedGame game;
    // 200 hints keep the per-level limit out of tests that are not about it, and the fixed seed
    // makes their course repeatable.
    explicit HintGame(MoveList moves) {
        GameState record;
        record.HintsLeft = 200;
        GameRandom random;
        random.Reseed(777);
        game.Live.SetPosition(record, random);
        game.Live.SetMoves(std::move(moves));
    }
    // Clearing the log first limits the result to this one call. The 8 characters cut off are the
    // prefix "message "; empty text means that no message was shown.
    std::string Hint() {
        game.View.Log.clear();
        game.Live.ShowHint();
        const auto messages = game.View.Only("message ");
        return messages.empty() ? std::string() : messages.front().substr(8);
    }
};

TEST(Hints, MessageNamesRowColumnAndDirection) {
    HintGame h({"3,5,top"});
    EXPECT_EQ(h.Hint(), "Hint\r\rMove item at row 3 column 5 to top.");
    EXPECT_EQ(h.game.Live.Possibilities(), MoveList{"*3,5,top"});
    EXPECT_EQ(h.game.View.Log.back(), "controls");
    // A single move is shown every time.
    EXPECT_EQ(h.Hint(), "Hint\r\rMove item at row 3 column 5 to top.");
}

TEST(Hints, EveryMoveIsShownOnceBeforeAnyRepeats) {
    HintGame h({"1,1,bottom", "2,2,left", "3,3,right", "4,4,top", "5,5,left"});
    std::set<std::string> shown;
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(shown.insert(h.Hint()).second) << "hint " << i + 1 << " repeated";
    for (const std::string& entry : h.game.Live.Possibilities())
        EXPECT_TRUE(entry.starts_with('*'));
    h.Hint(); // all were marked: the marks come off, one is marked again
    int marked = 0;
    for (const std::string& entry : h.game.Live.Possibilities())
        marked += entry.starts_with('*') ? 1 : 0;
    EXPECT_EQ(marked, 1);
}

TEST(Hints, TwoMovesCycle) {
    HintGame h({"1,1,bottom", "2,2,left"});
    const std::string first = h.Hint();
    const std::string second = h.Hint();
    EXPECT_NE(first, second);
    // The marks have come off by now, so this hint may repeat either move, even the one just
    // shown.
    const std::string third = h.Hint();
    EXPECT_TRUE(third == first || third == second);
}

TEST(Hints, ThreeHintsALevelThenTheCounterStaysAtZero) {
    HintGame h({"1,1,bottom", "2,2,left"});
    ChangeRecord(h.game.Live, [](GameState& record) { record.HintsLeft = 3; });
    for (int expected : {2, 1, 0}) {
        EXPECT_FALSE(h.Hint().empty());
        EXPECT_EQ(h.game.Live.State().HintsLeft, expected);
    }
    EXPECT_TRUE(h.Hint().empty());
    EXPECT_EQ(h.game.Live.State().HintsLeft, 0);
    EXPECT_EQ(h.game.View.Log, std::vector<std::string>{"status No hints left in this level"});
}

TEST(Hints, ARebuiltListHasNoMarks) {
    RecordedGame game;
    StartFirstLevel(game.Live);
    game.Live.ShowHint();
    game.Live.FindMoves(true);
    for (const std::string& entry : game.Live.Possibilities())
        EXPECT_FALSE(entry.starts_with('*'));
}

} // namespace
} // namespace zandrel::test
