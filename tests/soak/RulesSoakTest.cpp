// A whole game from level 1 to the end after level 255, played by a bot that
// looks ahead, through the recording presentation with every pause zero
// long. Hints and undos are mixed in, and the game is checked every turn.

#include "tests/rules/GameInvariants.h"
#include "tests/rules/LookAheadBot.h"
#include "tests/rules/RecordingPresentation.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <iostream>

namespace zandrel::test {
namespace {

TEST(Soak, BotPlaysTheWholeGameToItsEnd) {
    RecordedGame game;
    game.View.Interval = 0;

    const auto started = std::chrono::steady_clock::now();
    const LookAheadBot bot(2);
    game.Live.NewGame();
    int turns = 0;
    int hints = 0;
    int undos = 0;
    while (game.Live.Playing()) {
        Game& live = game.Live;
        // Emptied every turn, so the log does not grow over the whole game and the hint check
        // below counts this turn's message alone.
        game.View.Log.clear();
        const std::uint16_t level = live.State().Level;
        // Asks for a hint on turns 3, 10, 17 and so on, if one is left.
        if (turns % 7 == 3 && live.State().HintsLeft > 0) {
            live.ShowHint();
            ASSERT_EQ(game.View.Only("message Hint").size(), 1u) << "level " << level;
            ++hints;
        }
        const Move move = bot.Choose(live);
        // Copied after the hint, so the undo below is measured against a record in which that hint
        // is already spent.
        const GameState before = live.State();
        const std::uint8_t gaugeBefore = live.GaugeProgress();
        PlayMove(live, move);
        // A refused swap would leave its first cell selected.
        ASSERT_EQ(live.SelCount(), 0) << "the bot's move was refused on level " << level;

        // On turns 2, 7, 12 and so on the move is undone and made again, which must give the same
        // bytes. Turns that finished a level or the game are left out, as there is nothing to
        // undo.
        if (turns % 5 == 2 && live.CanUndo() && live.Playing()) {
            const GameState after = live.State();
            live.Undo();
            ASSERT_EQ(UndoFault(before, live), "") << "level " << level;
            ASSERT_EQ(live.GaugeProgress(), gaugeBefore);
            PlayMove(live, move);
            ASSERT_EQ(std::memcmp(&after, &live.State(), sizeof after), 0)
                << "the move made again took another course on level " << level;
            ++undos;
        }
        // `level` was read before the move, since the move may have started the next level. An
        // empty text means no fault.
        ASSERT_EQ(TurnFault(live, level), "") << "level " << level << ", turn " << turns;
        ++turns;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();

    EXPECT_EQ(game.Live.Ended(), GameEnd::LastLevelDone)
        << "the game ended on level " << game.Live.State().Level;
    EXPECT_EQ(game.Live.State().Level, LastLevel);
    std::cout << "soak: level " << game.Live.State().Level << " done after " << turns << " turns ("
              << hints << " hints, " << undos << " undos), final score " << game.Live.State().Score
              << ", " << seconds << " s\n";
    RecordProperty("FinalScore", game.Live.State().Score);
    RecordProperty("Turns", turns);
}

} // namespace
} // namespace zandrel::test
