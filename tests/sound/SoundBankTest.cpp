// The music's bank: the one the player names wins, then the fuller FluidR3
// at its own gain, then TimGM6mb, then the system's default.

#include "sound/SoundBank.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

namespace zandrel::sound {
namespace {

struct BankCase {
    const char* name;
    QByteArray named; // SDL_SOUNDFONTS
    // The paths that count as existing for this case, so no bank has to be installed.
    std::set<std::string> present;
    QByteArray chosen; // empty for none
    double gain;
};

TEST(SoundBank, TheNamedBankThenTheFullerOneThenTheGamesOwn) {
    const std::string custom = "/home/player/banks/my.sf2";
    // The case where a named bank wins gives two paths joined by a colon: /gone.sf2 is not in its
    // present set, so the choice moves on to my.sf2, which is taken at gain 1.0 ahead of the two
    // installed banks.
    const std::vector<BankCase> cases{
        {"both banks installed", "", {kFullerSoundFont, kGameSoundFont}, kFullerSoundFont,
         kFullerSoundFontGain},
        {"the fuller bank alone", "", {kFullerSoundFont}, kFullerSoundFont, kFullerSoundFontGain},
        {"only the game's dependency", "", {kGameSoundFont, kSystemSoundFont}, kGameSoundFont, 1.0},
        {"only the system's default", "", {kSystemSoundFont}, kSystemSoundFont, 1.0},
        {"a named bank wins", "/gone.sf2:" + QByteArray::fromStdString(custom),
         {custom, kFullerSoundFont, kGameSoundFont}, QByteArray::fromStdString(custom), 1.0},
        {"a named bank that is missing", "/gone.sf2", {kGameSoundFont}, kGameSoundFont, 1.0},
        {"no bank at all", "", {}, "", 0.0},
    };
    for (const BankCase& bank : cases) {
        // The existence check is passed in, so the answer comes from the case's set and not from
        // the disk.
        const std::optional<SoundBank> chosen =
            ChooseSoundBank(bank.named, [&](const QByteArray& path) {
                return bank.present.count(path.toStdString()) > 0;
            });
        // The case without a bank ends here: there is no path or gain to compare, and its gain of
        // 0.0 is not read.
        if (bank.chosen.isEmpty()) {
            EXPECT_FALSE(chosen) << bank.name;
            continue;
        }
        ASSERT_TRUE(chosen) << bank.name;
        EXPECT_EQ(chosen->path, bank.chosen) << bank.name;
        EXPECT_DOUBLE_EQ(chosen->gain, bank.gain) << bank.name;
    }
}

} // namespace
} // namespace zandrel::sound
