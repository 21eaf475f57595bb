// The record's round trips outside a turn: the undo step, a loaded game taken
// over, and the record written by Save.

#include "rules/Game.h"

namespace zandrel {

void Game::Undo() {
    view_.ShowStatus("Undo");
    State = UndoState;
    Random.Reseed(State.Seed);
    if (GaugeProgress > 0)
        SetGauge(static_cast<std::uint8_t>(GaugeProgress - 1));
    view_.SyncBoardView();
    CanUndo = false;
    FindMoves(true);
    view_.UpdateControls();
}

void Game::AdoptLoadedRecord(const GameState& record) {
    State = record;
    SetGauge(record.Progress);
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column)
            view_.ShowCell(row, column, At(State.Board, row, column));
    FindMoves(true);
    Playing = true;
    SelCount = 0;
    CanUndo = false;
    view_.UpdateControls();
}

GameState Game::RecordForSave() {
    State.Progress = GaugeProgress;
    return State;
}

} // namespace zandrel
