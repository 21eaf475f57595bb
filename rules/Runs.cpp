#include "rules/Runs.h"

#include <utility>

namespace zandrel {

namespace {

// Would the code v at position `pos` (0..7) of a line lie in a window of
// three equal codes? Only the other cells of the line are read. `line`
// points at the line's first cell and `step` is the distance between cells.
inline bool RunThrough(const std::uint8_t* line, int step, int pos, std::uint8_t v) {
    const bool before1 = pos >= 1 && line[(pos - 1) * step] == v;
    const bool after1 = pos <= 6 && line[(pos + 1) * step] == v;
    if (before1 && after1)
        return true;
    if (after1 && pos <= 5 && line[(pos + 2) * step] == v)
        return true;
    return before1 && pos >= 2 && line[(pos - 2) * step] == v;
}

// Two cells of the line, `first` and first + 1 (in steps), both hold v.
inline bool PairHolds(const std::uint8_t* line, int step, int first, std::uint8_t v) {
    return first >= 0 && first + 1 <= BoardSide - 1 && line[first * step] == v &&
           line[(first + 1) * step] == v;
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
    const std::uint8_t v = board[CellIndex(p.Y, p.X)];
    return RunThrough(board.data() + column, BoardSide, row, v) ||
           RunThrough(board.data() + row * BoardSide, 1, column, v);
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
    // After a swap of two different items, each moved item's run can only
    // lie across its new line, or along its old line on the far side from
    // the other item; two equal items leave the board as it was.
    const std::uint8_t* b = board.data();
    std::uint8_t count = 0;
    for (int r = 0; r < BoardSide; ++r) {
        const std::uint8_t* row = b + r * BoardSide;
        for (int c = 0; c < BoardSide; ++c) {
            const std::uint8_t here = row[c];
            if (c < BoardSide - 1) {
                const std::uint8_t right = row[c + 1];
                const bool same = here == right;
                const bool leftward = same ? IsInRun(board, {c + 1, r + 1})
                                           : RunThrough(b + c, BoardSide, r, right) ||
                                                 PairHolds(row, 1, c - 2, right);
                const bool rightward = same ? IsInRun(board, {c + 2, r + 1})
                                            : RunThrough(b + c + 1, BoardSide, r, here) ||
                                                  PairHolds(row, 1, c + 2, here);
                if (leftward) {
                    ++count;
                    AddMove(moves, r + 1, c + 2, "left");
                }
                if (rightward) {
                    ++count;
                    AddMove(moves, r + 1, c + 1, "right");
                }
            }
            if (r < BoardSide - 1) {
                const std::uint8_t below = row[c + BoardSide];
                const bool same = here == below;
                const bool upward = same ? IsInRun(board, {c + 1, r + 1})
                                         : RunThrough(row, 1, c, below) ||
                                               PairHolds(b + c, BoardSide, r - 2, below);
                const bool downward = same ? IsInRun(board, {c + 1, r + 2})
                                           : RunThrough(row + BoardSide, 1, c, here) ||
                                                 PairHolds(b + c, BoardSide, r + 2, here);
                if (upward) {
                    ++count;
                    AddMove(moves, r + 2, c + 1, "top");
                }
                if (downward) {
                    ++count;
                    AddMove(moves, r + 1, c + 1, "bottom");
                }
            }
        }
    }
    return count;
}

} // namespace zandrel
