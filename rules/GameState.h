#pragma once
// The 88-byte record that holds a game in progress: the board and the level's
// counters. The live game, the undo snapshot and a saved game are each exactly
// one such record, copied whole.

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <type_traits>

namespace zandrel {

constexpr int BoardSide = 8;
constexpr int CellCount = BoardSide * BoardSide;

// Cell codes: 0 empty, 1..8 an item kind, kind + 8 highlighted, kind + 16
// marked for removal. The code is also the index of the bitmap that shows it.
using TBoard = std::array<std::uint8_t, CellCount>;
constexpr std::uint8_t HighlightOffset = 8;
constexpr std::uint8_t MarkOffset = 16;

// A cell: X is the column, Y the row, both 1..8 with row 1 at the top.
struct TPoint {
    int X = 0;
    int Y = 0;
    friend bool operator==(const TPoint&, const TPoint&) = default;
};

constexpr std::size_t CellIndex(int row, int column) {
    return static_cast<std::size_t>((row - 1) * BoardSide + (column - 1));
}
constexpr std::uint8_t& At(TBoard& board, int row, int column) {
    return board[CellIndex(row, column)];
}
constexpr std::uint8_t At(const TBoard& board, int row, int column) {
    return board[CellIndex(row, column)];
}
constexpr std::uint8_t& At(TBoard& board, TPoint p) { return At(board, p.Y, p.X); }
constexpr std::uint8_t At(const TBoard& board, TPoint p) { return At(board, p.Y, p.X); }

struct GameState {
    TBoard Board{};
    std::uint16_t Level = 0;
    std::uint8_t Padding66[2]{};
    std::int32_t Score = 0;
    std::uint8_t ItemKinds = 0;
    std::uint8_t HintsLeft = 0;
    std::uint8_t TrickyCount = 0;
    std::uint8_t Padding75[1]{};
    std::uint16_t Seed = 0;
    std::uint8_t Padding78[2]{};
    std::int32_t Disposed = 0;
    std::uint8_t Progress = 0;
    std::uint8_t Padding85[3]{};
};

constexpr std::size_t GameStateSize = 88;

// The saved-game file is this record's bytes as they stand in memory.
static_assert(std::endian::native == std::endian::little);
static_assert(std::is_trivially_copyable_v<GameState>);
static_assert(std::is_standard_layout_v<GameState>);
static_assert(sizeof(GameState) == GameStateSize);
static_assert(offsetof(GameState, Board) == 0);
static_assert(offsetof(GameState, Level) == 64);
static_assert(offsetof(GameState, Padding66) == 66);
static_assert(offsetof(GameState, Score) == 68);
static_assert(offsetof(GameState, ItemKinds) == 72);
static_assert(offsetof(GameState, HintsLeft) == 73);
static_assert(offsetof(GameState, TrickyCount) == 74);
static_assert(offsetof(GameState, Padding75) == 75);
static_assert(offsetof(GameState, Seed) == 76);
static_assert(offsetof(GameState, Padding78) == 78);
static_assert(offsetof(GameState, Disposed) == 80);
static_assert(offsetof(GameState, Progress) == 84);
static_assert(offsetof(GameState, Padding85) == 85);

// The level's progress: accepted swaps, 20 complete a level.
constexpr std::uint8_t GaugeMax = 20;
constexpr std::uint16_t LastLevel = 255;

} // namespace zandrel
