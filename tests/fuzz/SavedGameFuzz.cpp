// The saved-game reader on any bytes: it either refuses them or gives a
// record a normal game can go on from.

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
    if (size < sizeof *record || std::memcmp(&*record, data, sizeof *record) != 0)
        fuzz::Broken("the record read is not the first 88 bytes");

    test::SilentGame game;
    game.Live.Load(*record);
    const std::string fault = test::TurnFault(game.Live, record->Level);
    if (!fault.empty())
        fuzz::Broken("an accepted saved game gives an unsound game: " + fault);
    return 0;
}
