#include "tests/rules/BoardText.h"
#include "tests/rules/Position.h"
#include "tests/rules/RecordingPresentation.h"
#include "rules/Runs.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>

namespace zandrel::test {
namespace {

// A board of distinct-looking rows with no run anywhere: the pattern 1234
// shifted by row keeps every three cells in a line different.
TBoard QuietBoard() {
    return BoardFrom({"12341234", "23412341", "34123412", "41234123", "12341234", "23412341",
                      "34123412", "41234123"});
}

struct WindowCase {
    int position;           // row of the tested cell in column 4
    std::vector<int> pairs; // rows that, filled with the cell's code, make a run
    bool inRun;
};

TEST(IsInRun, ColumnWindowsDependOnTheCellsRow) {
    // Cell in column 4 is code 7; we place two more 7s at given rows.
    const std::vector<WindowCase> cases = {
        {1, {2, 3}, true},  {1, {2, 4}, false}, {2, {1, 3}, true},  {2, {3, 4}, true},
        {2, {1, 4}, false}, {7, {5, 6}, true},  {7, {6, 8}, true},  {7, {8, 5}, false},
        {8, {6, 7}, true},  {8, {5, 7}, false}, {5, {3, 4}, true},  {5, {4, 6}, true},
        {5, {6, 7}, true},  {5, {3, 7}, false},
    };
    for (const auto& c : cases) {
        TBoard board = QuietBoard();
        At(board, c.position, 4) = 7;
        for (int row : c.pairs)
            At(board, row, 4) = 7;
        EXPECT_EQ(IsInRun(board, {4, c.position}), c.inRun)
            << "cell row " << c.position << " with rows " << c.pairs[0] << "," << c.pairs[1];
        // The same along a row, with rows and columns exchanged.
        TBoard turned{};
        for (int r = 1; r <= 8; ++r)
            for (int col = 1; col <= 8; ++col)
                At(turned, col, r) = At(board, r, col);
        EXPECT_EQ(IsInRun(turned, {c.position, 4}), c.inRun) << "row test, column " << c.position;
    }
}

TEST(IsInRun, ComparesRawBytes) {
    TBoard board = QuietBoard();
    // Three empty cells are a run.
    At(board, 1, 1) = At(board, 1, 2) = At(board, 1, 3) = 0;
    EXPECT_TRUE(IsInRun(board, {2, 1}));
    EXPECT_TRUE(BoardHasRun(board));
    // A highlighted item next to two plain items of its kind is not.
    board = QuietBoard();
    At(board, 8, 1) = 5;
    At(board, 8, 2) = 5;
    At(board, 8, 3) = 5 + 8;
    EXPECT_FALSE(IsInRun(board, {3, 8}));
    EXPECT_FALSE(IsInRun(board, {1, 8}));
    EXPECT_FALSE(BoardHasRun(board));
}

TEST(SwapMakesRun, ExampleRowStartingOneOneTwoOne) {
    TBoard board = QuietBoard();
    At(board, 1, 1) = 1;
    At(board, 1, 2) = 1;
    At(board, 1, 3) = 2;
    At(board, 1, 4) = 1;
    At(board, 2, 3) = 3;
    At(board, 2, 4) = 4;
    ASSERT_FALSE(BoardHasRun(board));
    EXPECT_TRUE(SwapMakesRun(board, {3, 1}, {4, 1}));
    EXPECT_TRUE(SwapMakesRun(board, {4, 1}, {3, 1}));

    RecordedGame game;
    ChangeRecord(game.Live, [&](GameState& record) { record.Board = board; });
    game.Live.FindMoves(true);
    const auto& moves = game.Live.Possibilities();
    EXPECT_NE(std::find(moves.begin(), moves.end(), "1,4,left"), moves.end());
}

TEST(SwapMakesRun, SamePointTwiceTestsTheUnchangedBoard) {
    TBoard board = QuietBoard();
    EXPECT_FALSE(SwapMakesRun(board, {5, 5}, {5, 5}));
    At(board, 5, 4) = At(board, 5, 6) = At(board, 5, 5);
    EXPECT_TRUE(SwapMakesRun(board, {5, 5}, {5, 5}));
}

TEST(SwapMakesRun, EqualItemsNeverCountOnABoardWithoutRuns) {
    TBoard board = QuietBoard();
    At(board, 4, 4) = At(board, 4, 5) = 9;
    ASSERT_FALSE(BoardHasRun(board));
    EXPECT_FALSE(SwapMakesRun(board, {4, 4}, {5, 4}));
}

TEST(FindMoves, BothMovedItemsInRunsGiveTwoEntries) {
    // Swapping (1,3) and (1,4): the 5 joins the 5s on the left, the 6 joins
    // the 6s on the right.
    const TBoard board = BoardFrom({"55656617", "12121212", "34343434", "12121212", "34343434",
                                    "12121212", "34343434", "12121212"});
    ASSERT_FALSE(BoardHasRun(board));
    RecordedGame game;
    ChangeRecord(game.Live, [&](GameState& record) { record.Board = board; });
    const auto count = game.Live.FindMoves(true);
    const auto& moves = game.Live.Possibilities();
    EXPECT_EQ(count, moves.size());
    EXPECT_NE(std::find(moves.begin(), moves.end(), "1,4,left"), moves.end());
    EXPECT_NE(std::find(moves.begin(), moves.end(), "1,3,right"), moves.end());
}

TEST(FindMoves, ListIsSortedByRowColumnAndDirectionWord) {
    RecordedGame game;
    ChangeRecord(game.Live, [](GameState& record) {
        record.Board = BoardFrom({"11211221", "22122112", "11211221", "22122112", "11211221",
                                  "22122112", "11211221", "22122112"});
    });
    game.Live.FindMoves(true);
    const auto& moves = game.Live.Possibilities();
    ASSERT_FALSE(moves.empty());
    EXPECT_TRUE(std::is_sorted(moves.begin(), moves.end()));
    EXPECT_EQ(std::adjacent_find(moves.begin(), moves.end()), moves.end()) << "entries repeat";
    for (const std::string& move : moves) {
        ASSERT_GE(move.size(), 7u);
        EXPECT_TRUE(move[0] >= '1' && move[0] <= '8' && move[1] == ',' && move[3] == ',');
    }
    // Within one cell the words come as bottom, left, right, top.
    const std::vector<std::string> words = {"bottom", "left", "right", "top"};
    EXPECT_TRUE(std::is_sorted(words.begin(), words.end()));
}

TEST(FindMoves, BuildListFalseLeavesListAndPanelAlone) {
    RecordedGame game;
    ChangeRecord(game.Live, [](GameState& record) {
        record.Board = BoardFrom({"11211221", "22122112", "11211221", "22122112", "11211221",
                                  "22122112", "11211221", "22122112"});
    });
    game.Live.SetMoves({"kept"});
    const auto count = game.Live.FindMoves(false);
    EXPECT_GT(count, 0);
    EXPECT_EQ(game.Live.Possibilities(), MoveList{"kept"});
    EXPECT_TRUE(game.View.Only("board").empty());
}

TEST(FindMoves, NoMoveGivesZeroEmptyListAndDisabledPanel) {
    RecordedGame game;
    ChangeRecord(game.Live, [](GameState& record) { record.Board = QuietBoard(); });
    game.Live.SetMoves({"stale"});
    // The shifted pattern leaves no swap that makes a run.
    EXPECT_EQ(game.Live.FindMoves(true), 0);
    EXPECT_TRUE(game.Live.Possibilities().empty());
    EXPECT_EQ(game.View.Only("board"), std::vector<std::string>{"board off"});
}

} // namespace
} // namespace zandrel::test

namespace zandrel::test {
namespace {

// The move search by its definition: every swap on a fresh copy.
std::vector<std::string> MovesByDefinition(const TBoard& board) {
    std::vector<std::string> moves;
    auto add = [&](int row, int column, const char* word) {
        moves.push_back(std::to_string(row) + "," + std::to_string(column) + "," + word);
    };
    for (int r = 1; r <= 8; ++r)
        for (int c = 1; c <= 8; ++c) {
            if (c < 8) {
                TBoard copy = board;
                std::swap(At(copy, r, c), At(copy, r, c + 1));
                if (IsInRun(copy, {c, r}))
                    add(r, c + 1, "left");
                if (IsInRun(copy, {c + 1, r}))
                    add(r, c, "right");
            }
            if (r < 8) {
                TBoard copy = board;
                std::swap(At(copy, r, c), At(copy, r + 1, c));
                if (IsInRun(copy, {c, r}))
                    add(r + 1, c, "top");
                if (IsInRun(copy, {c, r + 1}))
                    add(r, c, "bottom");
            }
        }
    return moves;
}

TEST(CountMoves, AgreesWithTheDefinitionOnRandomBoards) {
    // Few kinds make equal neighbours and ready-made runs common.
    GameRandom random;
    random.Reseed(2024);
    for (std::uint32_t kinds : {2u, 3u, 4u, 5u, 8u}) {
        for (int trial = 0; trial < 400; ++trial) {
            TBoard board{};
            for (auto& cell : board)
                cell = static_cast<std::uint8_t>(random.RandomBelow(kinds) + 1);
            MoveList found;
            const auto count = CountMoves(board, &found);
            const auto expected = MovesByDefinition(board);
            ASSERT_EQ(found, expected) << "kinds " << kinds << " trial " << trial;
            ASSERT_EQ(count, static_cast<std::uint8_t>(expected.size()));
        }
    }
}

} // namespace
} // namespace zandrel::test
