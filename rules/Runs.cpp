#include "Runs.h"

#include <utility>

namespace zandrel {

namespace {

// Does the line through position `pos` (0..7) hold a window of three equal
// codes that contains it? `line` points at the line's first cell and `step`
// is the distance between its cells.
inline bool LineHasRun(const std::uint8_t* line, int step, int pos) {
    const std::uint8_t v = line[pos * step];
    const bool before1 = pos >= 1 && line[(pos - 1) * step] == v;
    const bool after1 = pos <= 6 && line[(pos + 1) * step] == v;
    if (before1 && after1)
        return true;
    if (after1 && pos <= 5 && line[(pos + 2) * step] == v)
        return true;
    return before1 && pos >= 2 && line[(pos - 2) * step] == v;
}

void AddMove(MoveList* moves, int row, int column, const char* direction) {
    if (moves == nullptr)
        return;
    std::string entry = std::to_string(row);
    entry += ',';
    entry += std::to_string(column);
    entry += ',';
    entry += direction;
    moves->push_back(std::move(entry));
}

} // namespace

bool IsInRun(const TBoard& board, TPoint p) {
    const int row = p.Y - 1;
    const int column = p.X - 1;
    return LineHasRun(board.data() + column, BoardSide, row) ||
           LineHasRun(board.data() + row * BoardSide, 1, column);
}

bool SwapMakesRun(TBoard board, TPoint p1, TPoint p2) {
    std::swap(At(board, p1), At(board, p2));
    return IsInRun(board, p1) || IsInRun(board, p2);
}

bool BoardHasRun(const TBoard& board) {
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column)
            if (IsInRun(board, {column, row}))
                return true;
    return false;
}

std::uint8_t CountMoves(const TBoard& board, MoveList* moves) {
    // Each swap is tried on one working copy and swapped back afterwards.
    TBoard work = board;
    std::uint8_t count = 0;
    for (int r = 1; r <= BoardSide; ++r) {
        for (int c = 1; c <= BoardSide; ++c) {
            if (c < BoardSide) {
                std::swap(At(work, r, c), At(work, r, c + 1));
                if (IsInRun(work, {c, r})) {
                    ++count;
                    AddMove(moves, r, c + 1, "left");
                }
                if (IsInRun(work, {c + 1, r})) {
                    ++count;
                    AddMove(moves, r, c, "right");
                }
                std::swap(At(work, r, c), At(work, r, c + 1));
            }
            if (r < BoardSide) {
                std::swap(At(work, r, c), At(work, r + 1, c));
                if (IsInRun(work, {c, r})) {
                    ++count;
                    AddMove(moves, r + 1, c, "top");
                }
                if (IsInRun(work, {c, r + 1})) {
                    ++count;
                    AddMove(moves, r, c, "bottom");
                }
                std::swap(At(work, r, c), At(work, r + 1, c));
            }
        }
    }
    return count;
}

} // namespace zandrel
