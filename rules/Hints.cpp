// Hints: a random move of the board that has not been shown yet. A shown
// move carries a "*" in front of its entry until every move was shown.

#include "rules/Game.h"

#include <algorithm>

namespace zandrel {

namespace {

// One whole sentence per direction, so a translation can put the words of a
// direction where its grammar wants them.
GameText HintText(const std::string& direction) {
    if (direction == "left")
        return ZANDREL_TEXT("Message", "Hint\r\rMove item at row %1 column %2 to left.");
    if (direction == "right")
        return ZANDREL_TEXT("Message", "Hint\r\rMove item at row %1 column %2 to right.");
    if (direction == "top")
        return ZANDREL_TEXT("Message", "Hint\r\rMove item at row %1 column %2 to top.");
    return ZANDREL_TEXT("Message", "Hint\r\rMove item at row %1 column %2 to bottom.");
}

} // namespace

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
        view_->ShowStatus(ZANDREL_TEXT("StatusLine", "No hints left in this level"));
        return;
    }
    --state_.HintsLeft;

    std::size_t i = 0;
    do {
        i = random_.RandomBelow(static_cast<std::uint32_t>(possibilities_.size()));
    } while (possibilities_[i].starts_with('*'));

    const Move move = ParseMove(possibilities_[i]);
    view_->ShowMessage(HintText(move.Direction).Arg(move.Row).Arg(move.Column));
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
