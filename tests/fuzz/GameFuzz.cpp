// The rules driven by any byte string, as a player could drive them: the
// first 88 bytes are taken as a saved game when they hold a playable one,
// else the first byte names the level to start; then each byte is a step
// (a click anywhere, a listed move, a hint or an undo, as far as the window
// would let the player) and after every step the game must be sound.

#include "tests/fuzz/FuzzSupport.h"
#include "tests/rules/GameInvariants.h"
#include "tests/rules/LookAheadBot.h"
#include "rules/LevelSchedule.h"
#include "rules/SavedGame.h"
#include "tests/rules/SilentPresentation.h"

#include <cstring>

using namespace zandrel;

namespace {

// The board at the start of `level`, reached through the level schedule.
void StartAtLevel(Game& game, std::uint16_t level) {
    GameState record{};
    SetNewGameValues(record);
    for (std::uint16_t passed = 1; passed < level; ++passed)
        EnterNextLevel(record);
    game.SetPosition(record, GameRandom{});
    game.StartLevel();
}

class Steps {
public:
    Steps(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
    bool Done() const { return at_ >= size_; }
    std::uint8_t Next() { return at_ < size_ ? data_[at_++] : 0; }

private:
    const std::uint8_t* data_;
    std::size_t size_;
    std::size_t at_ = 0;
};

void Check(const Game& game, std::uint16_t levelBefore, const char* step) {
    const std::string fault = test::TurnFault(game, levelBefore);
    if (!fault.empty())
        fuzz::Broken(std::string("after ") + step + ": " + fault);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    test::SilentGame game;
    Steps steps(data, size);
    GameState saved;
    if (size >= sizeof saved)
        std::memcpy(&saved, data, sizeof saved);
    if (size >= sizeof saved && IsPlayableRecord(saved)) {
        game.Live.Load(saved);
        for (std::size_t skipped = 0; skipped < sizeof saved; ++skipped)
            steps.Next();
    } else {
        StartAtLevel(game.Live, static_cast<std::uint16_t>(steps.Next() % LastLevel + 1));
    }
    Check(game.Live, game.Live.State().Level, "the start");

    GameState beforeTurn = game.Live.State();
    std::uint8_t gaugeBeforeTurn = game.Live.GaugeProgress();
    while (!steps.Done() && game.Live.Playing()) {
        Game& live = game.Live;
        const std::uint16_t level = live.State().Level;
        const GameState before = live.State();
        const std::uint8_t gaugeBefore = live.GaugeProgress();
        const std::uint8_t step = steps.Next();
        switch (step % 4) {
        case 0: // a click on any cell
            live.GameItemClick(step / 4 % 8 + 1, step / 32 + 1);
            break;
        case 1: // a listed move, played by its two clicks
            if (live.SelCount() == 0)
                test::PlayMove(
                    live, ParseMove(live.Possibilities()[step / 4 % live.Possibilities().size()]));
            break;
        case 2:
            live.ShowHint();
            break;
        default: // the window offers undo only between turns
            if (live.CanUndo() && live.SelCount() == 0) {
                live.Undo();
                const std::string fault = test::UndoFault(beforeTurn, live);
                if (!fault.empty() || live.GaugeProgress() != gaugeBeforeTurn)
                    fuzz::Broken("after an undo: " + fault);
            }
            break;
        }
        Check(live, level, "a step");
        const bool swapped =
            step % 4 != 3 && (live.GaugeProgress() != gaugeBefore || live.State().Level != level);
        if (swapped) {
            beforeTurn = before;
            gaugeBeforeTurn = gaugeBefore;
        }
    }
    return 0;
}
