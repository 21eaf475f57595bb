/*
 * Plays the rules' cascade (mark runs, remove them, let columns fall, repeat) on hand-made boards
 * and compares the recorded presentation events and the final record. The ResolveRuns tests
 * overlay kinds 6 or 7 on a board without runs and hand it to Cascade, whose constructor plays
 * everything to the end. They then read the finished log and state; FirstPass cuts out the opening
 * pass and Marks thins that to marks and pauses. Items that arrive later depend on the random
 * seed, so totals are checked as lower bounds, as ratios or against an identical second cascade.
 * The swap test drives a game directly.
 */
#include "tests/rules/BoardText.h"
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>

namespace zandrel::test {
namespace {

// No run anywhere: the code is (row + column) mod 4 + 1.
TBoard Diagonal() {
    // Counting rows and columns from zero, row 2 column 3 of the board holds (1 + 2) mod 4 + 1 =
    // 4. Equal codes in a line stand four cells apart and no code exceeds 4, so a 6 or 7 placed by
    // a test joins only other placed cells.
    return BoardFrom({"12341234", "23412341", "34123412", "41234123", "12341234", "23412341",
                      "34123412", "41234123"});
}

struct Cascade {
    RecordedGame game;
    // Score and disposed are the totals the cascade starts from, so a test can begin close to
    // their limits.
    explicit Cascade(const TBoard& board, std::uint16_t level = 1, std::int32_t score = 0,
                     std::int32_t disposed = 0) {
        GameState record;
        record.Board = board;
        record.Level = level;
        record.Score = score;
        record.Disposed = disposed;
        // Eight kinds whatever the level, so that the 6s and 7s placed by the tests lie within the
        // record's range.
        record.ItemKinds = 8;
        GameRandom random;
        // The fixed seed makes equal boards cascade alike; CountsStopAtTheirLargestValue needs
        // this to compare separate cascades.
        random.Reseed(4242);
        game.Live.SetPosition(record, random);
        game.Live.ShowBoard();
        // ShowBoard has logged its own cell events; without this they would stand before the first
        // mark and FirstPass would return them too.
        game.View.Log.clear();
        game.Live.ResolveRuns();
    }
    // The events of the first pass, up to its grade.
    std::vector<std::string> FirstPass() const {
        std::vector<std::string> pass;
        for (const std::string& event : game.View.Log) {
            pass.push_back(event);
            // The grade itself is kept, so pass.back() is the grade text. Without any grade the
            // whole log is returned.
            if (event.starts_with("grade"))
                break;
        }
        return pass;
    }
};

// Keeps marks and the pauses after them, and drops sounds, removals ("=0"), controls and the
// grade. The recorder's interval is 3000, so a quarter pause is logged as 3000 / 4 = 750.
std::vector<std::string> Marks(const std::vector<std::string>& pass) {
    std::vector<std::string> marks;
    for (const std::string& event : pass)
        if (event.starts_with("cell") && !event.ends_with("=0"))
            marks.push_back(event);
        else if (event == "pause 750")
            marks.push_back(event);
    return marks;
}

TEST(ResolveRuns, SingleRunOfThreeAtLevelOne) {
    TBoard board = Diagonal();
    At(board, 2, 5) = At(board, 3, 5) = At(board, 4, 5) = 7;
    Cascade cascade(board);
    // Cells are logged as row, column and code: "cell 25=23" is row 2, column 5, and a marked item
    // shows as its kind plus 16, here 7 + 16 = 23. The whole run is marked before the pause, then
    // each item vanishes with its own sound.
    const std::vector<std::string> expected = {
        "cell 25=23", "cell 35=23", "cell 45=23", "pause 750",
        "sound 11",   "cell 25=0",  "sound 11",   "cell 35=0",
        "sound 11",   "cell 45=0",  "controls",   "grade 3",
    };
    EXPECT_EQ(cascade.FirstPass(), expected);
    const auto& log = cascade.game.View.Log;
    // The first pass is the start of the log, so index 12, the length of the expected list, is the
    // event right after the grade.
    EXPECT_EQ(log[expected.size()], "pause 1500");
    EXPECT_EQ(log[expected.size() + 1], SoundEvent(Sound::Fall));
    // Each pass scores its items times the level times ten.
    EXPECT_GE(cascade.game.Live.State().Disposed, 3);
    // Later passes may add items, so the total is not fixed: three items at level 1 give 30, and
    // each further item 10 more.
    EXPECT_EQ(cascade.game.Live.State().Score, cascade.game.Live.State().Disposed * 10);
    EXPECT_FALSE(BoardHasRun(cascade.game.Live.State().Board));
}

TEST(ResolveRuns, ShapesOfRuns) {
    struct ShapeCase {
        const char* name;
        // Row first, then column, unlike TPoint, which takes the column first.
        std::vector<std::pair<int, int>> cells; // set to kind 7
        std::vector<std::string> marks;         // marks and quarter pauses of the first pass
        const char* grade;
    };
    // Column runs are marked before row runs, whatever order the cells are listed in, and each
    // direction that has a run ends with one pause. A cell in both directions is marked and
    // counted once: the L has two runs of three sharing row 5, column 2, so its row adds just two
    // marks and the grade is 3 + 3 - 1 = 5.
    const std::vector<ShapeCase> cases = {
        {"row of eight",
         {{6, 1}, {6, 2}, {6, 3}, {6, 4}, {6, 5}, {6, 6}, {6, 7}, {6, 8}},
         {"cell 61=23", "cell 62=23", "cell 63=23", "cell 64=23", "cell 65=23", "cell 66=23",
          "cell 67=23", "cell 68=23", "pause 750"},
         "grade 8"},
        {"L shape",
         {{3, 2}, {4, 2}, {5, 2}, {5, 3}, {5, 4}},
         {"cell 32=23", "cell 42=23", "cell 52=23", "pause 750", "cell 53=23", "cell 54=23",
          "pause 750"},
         "grade 5"},
        {"plus shape",
         {{2, 4}, {3, 4}, {4, 4}, {3, 3}, {3, 5}},
         {"cell 24=23", "cell 34=23", "cell 44=23", "pause 750", "cell 33=23", "cell 35=23",
          "pause 750"},
         "grade 5"},
        {"two separate runs",
         {{1, 1}, {1, 2}, {1, 3}, {8, 6}, {7, 6}, {6, 6}},
         {"cell 66=23", "cell 76=23", "cell 86=23", "pause 750", "cell 11=23", "cell 12=23",
          "cell 13=23", "pause 750"},
         "grade 6"},
    };
    for (const auto& c : cases) {
        TBoard board = Diagonal();
        for (const auto& [row, column] : c.cells)
            At(board, row, column) = 7;
        Cascade cascade(board);
        const auto pass = cascade.FirstPass();
        EXPECT_EQ(Marks(pass), c.marks) << c.name;
        EXPECT_EQ(pass.back(), c.grade) << c.name;
        EXPECT_FALSE(BoardHasRun(cascade.game.Live.State().Board)) << c.name;
    }
}

TEST(ResolveRuns, FallingItemsMakeANewRunInASecondPass) {
    // Column 5 rows 6..8 vanish; the 6 in row 5 falls to row 8 beside two 6s.
    TBoard board = Diagonal();
    At(board, 6, 5) = At(board, 7, 5) = At(board, 8, 5) = 7;
    At(board, 5, 5) = 6;
    At(board, 8, 3) = At(board, 8, 4) = 6;
    Cascade cascade(board, 12);
    // At level 12 the two passes score 3 * 12 * 10 = 360 each. The second grade is exactly 3
    // because, with this seed, the items that arrived add nothing to that pass.
    const auto grades = cascade.game.View.Only("grade");
    ASSERT_GE(grades.size(), 2u);
    EXPECT_EQ(grades[0], "grade 3");
    EXPECT_EQ(grades[1], "grade 3");
    EXPECT_GE(cascade.game.Live.State().Disposed, 6);
    EXPECT_EQ(cascade.game.Live.State().Score, cascade.game.Live.State().Disposed * 12 * 10);
    EXPECT_FALSE(BoardHasRun(cascade.game.Live.State().Board));
}

TEST(ResolveRuns, AGapAtTheBottomRedrawsTheColumnUpToRowOne) {
    TBoard board = Diagonal();
    At(board, 6, 5) = At(board, 7, 5) = At(board, 8, 5) = 7;
    Cascade cascade(board);
    const auto& log = cascade.game.View.Log;
    auto fall = std::find(log.begin(), log.end(), SoundEvent(Sound::Fall));
    ASSERT_NE(fall, log.end());
    std::vector<std::string> redraws;
    // Takes the two digits after "cell " and drops the code, since new items are random: "cell
    // 85=4" gives "85". The first event of another sort ends the redraws of this fall.
    for (auto it = fall + 1; it != log.end() && it->starts_with("cell"); ++it)
        redraws.push_back(it->substr(5, 2));
    // Three falls of the column, each redrawing rows 8 up to 1 of column 5.
    std::vector<std::string> expected;
    for (int fallCount = 0; fallCount < 3; ++fallCount)
        for (int row = 8; row >= 1; --row)
            expected.push_back(std::to_string(row) + "5");
    EXPECT_EQ(redraws, expected);
}

TEST(ResolveRuns, FiveItemsAtLevelTwelveScore600) {
    TBoard board = Diagonal();
    for (int column = 2; column <= 6; ++column)
        At(board, 4, column) = 7;
    Cascade cascade(board, 12);
    EXPECT_EQ(cascade.game.View.Only("grade").front(), "grade 5");
    EXPECT_GE(cascade.game.Live.State().Disposed, 5);
    // The first pass alone gives 5 * 12 * 10 = 600; comparing with 120 per item also holds when
    // further passes follow.
    EXPECT_EQ(cascade.game.Live.State().Score, cascade.game.Live.State().Disposed * 120);
}

// Score and items taken stop at their largest value; they never wrap to a
// negative number, which no saved game would load again.
TEST(ResolveRuns, CountsStopAtTheirLargestValue) {
    // 64 bits wide, so that the expected sums below can pass the 32-bit limit before std::min cuts
    // them back.
    constexpr std::int64_t largest = std::numeric_limits<std::int32_t>::max();
    TBoard board = Diagonal();
    for (int column = 2; column <= 6; ++column)
        At(board, 4, column) = 7;
    // Kept by value, because the temporary Cascade and its game are gone after this statement.
    const GameState gained = Cascade(board, 12).game.Live.State(); // from zero
    const struct {
        const char* Name;
        std::int32_t Score;
        std::int32_t Disposed;
    } cases[] = {
        {"both at the largest", std::int32_t(largest), std::int32_t(largest)},
        {"a point below", std::int32_t(largest - 1), std::int32_t(largest - 1)},
        {"far enough below", std::int32_t(largest - 100000), 1000},
    };
    for (const auto& c : cases) {
        const GameState after = Cascade(board, 12, c.Score, c.Disposed).game.Live.State();
        EXPECT_EQ(after.Score, std::min(largest, std::int64_t{c.Score} + gained.Score)) << c.Name;
        EXPECT_EQ(after.Disposed, std::min(largest, std::int64_t{c.Disposed} + gained.Disposed))
            << c.Name;
    }
}

TEST(PerformSwap, SwapsRedrawsAndSounds) {
    RecordedGame game;
    ChangeRecord(game.Live, [](GameState& record) { record.Board = Diagonal(); });
    game.Live.ShowBoard();
    game.View.Log.clear();
    // Points are column first: {2, 1} is row 1, column 2. Row 1 starts 1, 2 and must end up 2, 1.
    game.Live.PerformSwap({1, 1}, {2, 1});
    EXPECT_EQ(At(game.Live.State().Board, 1, 1), 2);
    EXPECT_EQ(At(game.Live.State().Board, 1, 2), 1);
    EXPECT_EQ(game.View.Log.front(), SoundEvent(Sound::Swap));
    EXPECT_EQ(game.View.Log,
              (std::vector<std::string>{SoundEvent(Sound::Swap), "cell 11=2", "cell 12=1"}))
        << "only the two swapped cells are drawn again";
}

} // namespace
} // namespace zandrel::test
