// A position set as it stands, and the level's gauge.

#include "rules/Game.h"

namespace zandrel {

void Game::SetPosition(const GameState& record, GameRandom random) {
    state_ = record;
    random_ = random;
    playing_ = true;
    ended_.reset();
}

void Game::SetGauge(std::uint8_t progress) {
    gaugeProgress_ = progress;
    view_->ShowGauge(progress);
}

} // namespace zandrel
