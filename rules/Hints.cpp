// Hints: a random move of the board that has not been shown yet. A shown
// move carries a "*" in front of its entry until every move was shown.

#include "rules/Game.h"

#include <algorithm>

namespace zandrel {

void Game::ResetHintMarks() {
    const bool allMarked = std::all_of(possibilities_.begin(), possibilities_.end(),
                                       [](const std::string& e) { return e.starts_with('*'); });
    if (!allMarked)
        return;
    for (std::string& entry : possibilities_)
        entry.erase(0, 1);
}

void Game::ShowHint() {
    if (possibilities_.empty())
        return;
    ResetHintMarks();
    // Three hints a level: once they are used up the counter stays at 0 and
    // the player is told so instead of getting a free fourth hint.
    if (state_.HintsLeft == 0) {
        view_->ShowStatus("No hints left in this level");
        return;
    }
    --state_.HintsLeft;

    std::size_t i = 0;
    do {
        i = random_.RandomBelow(static_cast<std::uint32_t>(possibilities_.size()));
    } while (possibilities_[i].starts_with('*'));

    const Move move = ParseMove(possibilities_[i]);
    view_->ShowMessage("Hint\r\rMove item at row " + std::to_string(move.Row) + " column " +
                      std::to_string(move.Column) + " to " + move.Direction + ".");
    possibilities_[i].insert(0, 1, '*');
    view_->UpdateControls();
}

Move ParseMove(const std::string& entry) {
    const std::string plain = entry.starts_with('*') ? entry.substr(1) : entry;
    Move move;
    if (plain.size() < 5)
        return move;
    move.Row = plain[0] - '0';
    move.Column = plain[2] - '0';
    move.Direction = plain.substr(4);
    return move;
}

TPoint Move::Target() const {
    if (Direction == "left")
        return {Column - 1, Row};
    if (Direction == "right")
        return {Column + 1, Row};
    if (Direction == "top")
        return {Column, Row - 1};
    return {Column, Row + 1};
}

} // namespace zandrel
