// The accepted swap and the clearing cascade: runs are marked and vanish,
// items fall, new ones drop in at the top, and the cascade repeats while runs
// remain. The order of marks, draws, sounds and pauses is how a turn looks.

#include "rules/Game.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <utility>

namespace zandrel {

namespace {

// Counts stop at their largest value instead of wrapping to a negative one.
std::int32_t SaturatedSum(std::int32_t count, std::int64_t added) {
    return static_cast<std::int32_t>(std::min<std::int64_t>(
        std::int64_t{count} + added, std::numeric_limits<std::int32_t>::max()));
}

std::string CellText(TPoint p) {
    return {static_cast<char>('0' + p.Y), static_cast<char>('0' + p.X)};
}

// Adds the run list's entry for the run that starts at `start` along a line,
// if the three cells from there hold equal codes: the run's cells as row and
// column digits separated by commas, extended to the end of the run.
// `cellOf(k)` is the line's k-th cell.
template <typename CellOf>
void AddRunFrom(const TBoard& board, int start, CellOf cellOf, std::vector<std::string>& runs) {
    auto code = [&](int k) { return At(board, cellOf(k)); };
    const std::uint8_t v = code(start);
    if (code(start + 1) != v || code(start + 2) != v)
        return;
    std::string entry = CellText(cellOf(start));
    for (int k = start + 1; k <= BoardSide && (k <= start + 2 || code(k) == v); ++k)
        entry += ',' + CellText(cellOf(k));
    runs.push_back(std::move(entry));
}

} // namespace

void Game::PerformSwap(TPoint first, TPoint second) {
    view_->PlaySnd(Sound::Swap, false);
    std::swap(At(state_.Board, first), At(state_.Board, second));
    ShowBoard();
}

void Game::ResolveRuns() {
    std::vector<std::string> runs;
    do {
        CollectRuns(runs);
        DropContainedRuns(runs);
        MarkRuns(runs);
        const std::uint8_t n = ClearMarked();
        state_.Disposed = SaturatedSum(state_.Disposed, n);
        state_.Score = SaturatedSum(state_.Score, std::int64_t{n} * state_.Level * 10);
        view_->UpdateControls();
        view_->ShowGrade(n);
        view_->Pause(PauseLength::Half);
        CollapseColumns();
    } while (BoardHasRun(state_.Board));
}

void Game::CollectRuns(std::vector<std::string>& runs) const {
    for (int r = 1; r <= BoardSide - 2; ++r)
        for (int c = 1; c <= BoardSide; ++c)
            AddRunFrom(state_.Board, r, [c](int k) { return TPoint{c, k}; }, runs);
    for (int r = 1; r <= BoardSide; ++r)
        for (int c = 1; c <= BoardSide - 2; ++c)
            AddRunFrom(state_.Board, c, [r](int k) { return TPoint{k, r}; }, runs);
}

void Game::DropContainedRuns(std::vector<std::string>& runs) {
    std::size_t i = 0;
    while (i < runs.size()) {
        bool contained = false;
        for (std::size_t j = 0; j < i && !contained; ++j)
            contained = runs[j].find(runs[i]) != std::string::npos;
        if (contained)
            runs.erase(runs.begin() + static_cast<std::ptrdiff_t>(i));
        else
            ++i;
    }
}

void Game::MarkRuns(std::vector<std::string>& runs) {
    for (const std::string& entry : runs) {
        for (std::size_t pos = 0; pos + 1 < entry.size(); pos += 3) {
            const int row = entry[pos] - '0';
            const int column = entry[pos + 1] - '0';
            std::uint8_t& cell = At(state_.Board, row, column);
            if (cell <= HighlightOffset) {
                cell = static_cast<std::uint8_t>(cell + MarkOffset);
                Show(row, column, cell);
            }
        }
        view_->Pause(PauseLength::Quarter);
    }
    runs.clear();
}

std::uint8_t Game::ClearMarked() {
    std::uint8_t n = 0;
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column) {
            std::uint8_t& cell = At(state_.Board, row, column);
            if (cell > HighlightOffset) {
                view_->PlaySnd(Sound::Vanish, false);
                cell = 0;
                Show(row, column, 0);
                ++n;
            }
        }
    return n;
}

void Game::CollapseColumns() {
    view_->PlaySnd(Sound::Fall, false);
    for (int r = BoardSide; r >= 1; --r)
        for (int c = 1; c <= BoardSide; ++c)
            while (At(state_.Board, r, c) == 0)
                for (int k = r; k >= 1; --k) {
                    if (k > 1)
                        At(state_.Board, k, c) = At(state_.Board, k - 1, c);
                    else
                        FillCell(1, static_cast<std::uint8_t>(c));
                    Show(k, c, At(state_.Board, k, c));
                }
}

} // namespace zandrel
