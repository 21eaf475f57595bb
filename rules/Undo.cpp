// The one undo step: the record before the last accepted swap comes back,
// and with it the same draws when that swap is made again.

#include "rules/Game.h"

namespace zandrel {

void Game::Undo() {
    view_->ShowStatus(ZANDREL_TEXT("StatusLine", "Undo"));
    state_ = undoState_;
    random_.Reseed(state_.Seed);
    if (gaugeProgress_ > 0)
        SetGauge(static_cast<std::uint8_t>(gaugeProgress_ - 1));
    ShowBoard();
    canUndo_ = false;
    FindMoves(true);
    view_->UpdateControls();
}

} // namespace zandrel
