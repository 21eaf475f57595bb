// The player's turn: a first click selects an item, a second click on a
// neighbour asks for a swap, which is played only if it makes a run.

#include "rules/BusyScope.h"
#include "rules/Game.h"

#include <cstdlib>

namespace zandrel {

namespace {

bool Adjacent(TPoint a, TPoint b) {
    return (a.Y == b.Y && std::abs(a.X - b.X) == 1) || (a.X == b.X && std::abs(a.Y - b.Y) == 1);
}

} // namespace

void Game::GameItemClick(int row, int column) {
    if (Busy)
        return;
    BusyScope busy(Busy);

    const int tag = view_.ShownCode(row, column);
    const int toggled = tag > HighlightOffset ? tag - HighlightOffset : tag + HighlightOffset;
    view_.ShowCell(row, column, static_cast<std::uint8_t>(toggled));

    if (view_.ShownCode(row, column) <= HighlightOffset) {
        Effect(Sound::Deselect);
        --SelCount;
        return;
    }
    Effect(Sound::Select);
    ++SelCount;
    view_.UpdateControls();
    if (SelCount < 1 || SelCount > 2)
        return;
    Sel[SelCount - 1] = {column, row};
    if (SelCount != 2)
        return;

    const auto unhighlightClicked = [&] {
        view_.ShowCell(row, column,
                       static_cast<std::uint8_t>(view_.ShownCode(row, column) - HighlightOffset));
    };
    if (!Adjacent(Sel[0], Sel[1])) {
        Effect(Sound::NotAdjacent);
        --SelCount;
        view_.ShowGrade(1);
        unhighlightClicked();
    } else if (SwapMakesRun(State.Board, Sel[0], Sel[1])) {
        PlayAcceptedSwap();
    } else {
        Effect(Sound::NoRow);
        --SelCount;
        view_.ShowGrade(2);
        unhighlightClicked();
    }
}

void Game::PlayAcceptedSwap() {
    UndoState = State;
    State.Seed = static_cast<std::uint16_t>(State.Seed + 100);
    Random.Reseed(State.Seed);
    PerformSwap();
    ResolveRuns();
    SelCount = 0;
    SetGauge(static_cast<std::uint8_t>(GaugeProgress + 1));
    if (GaugeProgress < GaugeMax) {
        FindMoves(true);
        CanUndo = true;
        if (Possibilities.empty())
            view_.EndGame();
        else if (State.TrickyCount > 0)
            TrickyAttack();
    } else {
        view_.CompleteLevel();
    }
}

} // namespace zandrel
