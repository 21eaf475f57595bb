// The player's turn: a first click selects an item, a second click on a
// neighbour asks for a swap, which is played only if it makes a run.

#include "rules/BusyScope.h"
#include "rules/Game.h"

#include <cstdlib>

namespace zandrel {

namespace {

// True when the cells share a side: (3,4) and (4,4) pass, while a diagonal pair or a cell paired
// with itself fails.
bool Adjacent(TPoint a, TPoint b) {
    return (a.Y == b.Y && std::abs(a.X - b.X) == 1) || (a.X == b.X && std::abs(a.Y - b.Y) == 1);
}

} // namespace

void Game::GameItemClick(int row, int column) {
    if (busy_)
        return;
    BusyScope busy(busy_, *view_);

    const int tag = ShownCode(row, column);
    // A selected cell is shown as its code plus HighlightOffset, so a click adds the offset or
    // takes it off. Only the shown code carries it; state_.Board keeps the plain codes that the
    // run tests compare.
    const int toggled = tag > HighlightOffset ? tag - HighlightOffset : tag + HighlightOffset;
    Show(row, column, static_cast<std::uint8_t>(toggled));

    if (ShownCode(row, column) <= HighlightOffset) {
        view_->PlaySnd(Sound::Deselect, false);
        --selCount_;
        return;
    }
    view_->PlaySnd(Sound::Select, false);
    ++selCount_;
    view_->UpdateControls();
    if (selCount_ < 1 || selCount_ > 2)
        return;
    // A refused second click takes the count back to 1, so the first item stays in sel_[0] and the
    // next click fills sel_[1] again.
    sel_[selCount_ - 1] = {column, row};
    if (selCount_ != 2)
        return;

    const auto unhighlightClicked = [&] {
        Show(row, column, static_cast<std::uint8_t>(ShownCode(row, column) - HighlightOffset));
    };
    if (!Adjacent(sel_[0], sel_[1])) {
        view_->PlaySnd(Sound::NotAdjacent, false);
        --selCount_;
        view_->ShowGrade(1);
        unhighlightClicked();
    } else if (SwapMakesRun(state_.Board, sel_[0], sel_[1])) {
        PlayAcceptedSwap();
    } else {
        view_->PlaySnd(Sound::NoRow, false);
        --selCount_;
        view_->ShowGrade(2);
        unhighlightClicked();
    }
}

void Game::PlayAcceptedSwap() {
    // The copy comes before the seed moves, so after Undo the same swap arrives at the same new
    // seed. The sum wraps at 16 bits: 65500 becomes 64.
    undoState_ = state_;
    state_.Seed = static_cast<std::uint16_t>(state_.Seed + 100);
    random_.Reseed(state_.Seed);
    PerformSwap(sel_[0], sel_[1]);
    ResolveRuns();
    selCount_ = 0;
    SetGauge(static_cast<std::uint8_t>(gaugeProgress_ + 1));
    // A full gauge completes the level, so moves are searched for only below it.
    if (gaugeProgress_ < GaugeMax) {
        FindMoves(true);
        canUndo_ = true;
        if (possibilities_.empty())
            EndGame(GameEnd::NoMove);
        else if (state_.TrickyCount > 0)
            TrickyAttack();
    } else {
        CompleteLevel();
    }
}

} // namespace zandrel
