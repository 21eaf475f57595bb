// The saved-game reader on any bytes: it either refuses them or gives a
// record a normal game can go on from.

#include "rules/LevelSchedule.h"
#include "rules/SavedGame.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/rules/GameInvariants.h"
#include "tests/rules/SilentPresentation.h"

#include <cstring>
#include <optional>

using namespace zandrel;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<GameState> record = SavedGameFromBytes({data, size});
    if (!record)
        return 0;
    // The first 88 bytes as they stand, but for a hint counter that went
    // below zero, which reads as no hints left.
    if (size < sizeof *record)
        fuzz::Broken("a record was read from fewer than 88 bytes");
    GameState stored;
    std::memcpy(&stored, data, sizeof stored);
    if (stored.HintsLeft > HintsPerLevel)
        stored.HintsLeft = 0;
    if (std::memcmp(&*record, &stored, sizeof stored) != 0)
        fuzz::Broken("the record read is not the first 88 bytes");

    test::SilentGame game;
    game.Live.Load(*record);
    const std::string fault = test::TurnFault(game.Live, record->Level);
    if (!fault.empty())
        fuzz::Broken("an accepted saved game gives an unsound game: " + fault);
    return 0;
}
