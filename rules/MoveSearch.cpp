// The live game's list of possible moves, kept sorted, and the board panel
// locked when there is none.

#include "rules/Game.h"

#include <algorithm>

namespace zandrel {

std::uint8_t Game::FindMoves(bool BuildList) {
    view_->ProcessMessages();
    if (!BuildList)
        return CountMoves(state_.Board, nullptr);
    possibilities_.clear();
    const std::uint8_t count = CountMoves(state_.Board, &possibilities_);
    // Every entry is digit, comma, digit, comma, lower-case word: byte order
    // is the list's case-insensitive order.
    std::sort(possibilities_.begin(), possibilities_.end());
    view_->SetBoardEnabled(!possibilities_.empty());
    return count;
}

} // namespace zandrel
