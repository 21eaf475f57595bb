#include "Runs.h"

#include <utility>

namespace zandrel {

namespace {

// Does the line through `pos` (1..8) hold a window of three equal codes that
// contains it? `code(k)` reads the line's k-th cell.
template <typename CodeAt> bool LineHasRun(int pos, CodeAt code) {
    const std::uint8_t v = code(pos);
    if (pos <= 6 && code(pos + 1) == v && code(pos + 2) == v)
        return true;
    if (pos >= 2 && pos <= 7 && code(pos - 1) == v && code(pos + 1) == v)
        return true;
    return pos >= 3 && code(pos - 2) == v && code(pos - 1) == v;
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
    return LineHasRun(p.Y, [&](int row) { return At(board, row, p.X); }) ||
           LineHasRun(p.X, [&](int column) { return At(board, p.Y, column); });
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
    std::uint8_t count = 0;
    for (int r = 1; r <= BoardSide; ++r) {
        for (int c = 1; c <= BoardSide; ++c) {
            if (c < BoardSide) {
                TBoard copy = board;
                std::swap(At(copy, r, c), At(copy, r, c + 1));
                if (IsInRun(copy, {c, r})) {
                    ++count;
                    AddMove(moves, r, c + 1, "left");
                }
                if (IsInRun(copy, {c + 1, r})) {
                    ++count;
                    AddMove(moves, r, c, "right");
                }
            }
            if (r < BoardSide) {
                TBoard copy = board;
                std::swap(At(copy, r, c), At(copy, r + 1, c));
                if (IsInRun(copy, {c, r})) {
                    ++count;
                    AddMove(moves, r + 1, c, "top");
                }
                if (IsInRun(copy, {c, r + 1})) {
                    ++count;
                    AddMove(moves, r, c, "bottom");
                }
            }
        }
    }
    return count;
}

} // namespace zandrel
