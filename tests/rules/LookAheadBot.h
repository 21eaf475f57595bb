#pragma once
// A player that looks ahead: the rules are a function of the record and the
// moves alone, so it tries every listed move on a copy of the game and picks
// one after which the game can go on for a few more turns.

#include "rules/Game.h"

namespace zandrel::test {

// Clicks the move's item and then its neighbour, as the player does.
void PlayMove(Game& game, const Move& move);

class LookAheadBot {
public:
    // `depth`: how many turns after its choice the game must be able to go on.
    explicit LookAheadBot(int depth) : depth_(depth) {}

    // The move to play in a game that has at least one. Preferred: one that
    // completes the level, then one that leaves the most moves and can be
    // followed for `depth` turns; when none can, the one leaving the most moves.
    Move Choose(const Game& game) const;

private:
    bool GoesOn(const Game& game, int turns) const;

    int depth_;
};

} // namespace zandrel::test
