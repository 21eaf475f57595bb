/*
 * Choose plays each listed move on its own silent copy, sorts the outcomes and takes the first one
 * that completes the level or that GoesOn can follow far enough. GoesOn searches depth first and
 * stops at the first line of play that lasts, but a failing search tries every line, so its cost
 * multiplies with each extra turn.
 */
#include "tests/rules/LookAheadBot.h"

#include "tests/rules/SilentPresentation.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace zandrel::test {

namespace {

// A move played on a copy of the game.
struct Trial {
    Move Played;
    std::uint16_t LevelBefore;
    // Held by pointer, so sorting the trials moves pointers and not whole games.
    std::unique_ptr<SilentGame> After;

    bool LevelDone() const {
        return After->Live.State().Level != LevelBefore ||
               After->Live.Ended() == GameEnd::LastLevelDone;
    }
    bool Ended() const { return After->Live.Ended() == GameEnd::NoMove; }
    std::size_t MovesLeft() const { return After->Live.Possibilities().size(); }
};

Trial TryMove(const Game& game, const std::string& entry) {
    Trial trial{ParseMove(entry), game.State().Level, std::make_unique<SilentGame>(game)};
    PlayMove(trial.After->Live, trial.Played);
    return trial;
}

} // namespace

void PlayMove(Game& game, const Move& move) {
    const TPoint target = move.Target();
    game.GameItemClick(move.Row, move.Column);
    // TPoint keeps the column in X and the row in Y, while the click takes the row first.
    game.GameItemClick(target.Y, target.X);
}

bool LookAheadBot::GoesOn(const Game& game, int turns) const {
    if (turns == 0)
        return true;
    for (const std::string& entry : game.Possibilities()) {
        const Trial trial = TryMove(game, entry);
        if (trial.LevelDone())
            return true;
        if (!trial.Ended() && GoesOn(trial.After->Live, turns - 1))
            return true;
    }
    return false;
}

Move LookAheadBot::Choose(const Game& game) const {
    std::vector<Trial> trials;
    for (const std::string& entry : game.Possibilities())
        trials.push_back(TryMove(game, entry));
    // A stable sort keeps equal trials in list order, so the choice is repeatable.
    std::stable_sort(trials.begin(), trials.end(), [](const Trial& a, const Trial& b) {
        if (a.LevelDone() != b.LevelDone())
            return a.LevelDone();
        return a.MovesLeft() > b.MovesLeft();
    });
    for (const Trial& trial : trials)
        if (trial.LevelDone() || (!trial.Ended() && GoesOn(trial.After->Live, depth_)))
            return trial.Played;
    return trials.front().Played;
}

} // namespace zandrel::test
