// The board as the player sees it: the code each cell was last drawn with,
// kept here so the rules never read the screen back.

#include "rules/Game.h"

namespace zandrel {

void Game::Show(int row, int column, std::uint8_t code) {
    shown_[CellIndex(row, column)] = code;
    view_->ShowCell(row, column, code);
}

void Game::ShowBoard() {
    for (int row = 1; row <= BoardSide; ++row)
        for (int column = 1; column <= BoardSide; ++column) {
            const std::uint8_t code = At(state_.Board, row, column);
            if (ShownCode(row, column) != code)
                Show(row, column, code);
        }
}

void Game::Redraw() {
    shown_.fill(-1);
    const bool dropsSelection = selCount_ != 0;
    selCount_ = 0;
    ShowBoard();
    if (dropsSelection)
        view_->UpdateControls();
}

// The cells first, then the gauge and what surrounds the board: drawing the
// cells lets events run, and a status message that ends meanwhile refreshes
// the level and score displays, which must stay empty afterwards.
void Game::ClearBoard() {
    state_.Board.fill(0);
    ShowBoard();
    SetGauge(0);
    view_->ClearBoardView();
}

} // namespace zandrel
