// The fifteen sound effects: wave files the mixer plays, short where the game
// plays them often or waits for them, faded at both ends and evenly loud.

#include "tests/resources/ResourceFolder.h"
#include "tests/resources/ResourceReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace zandrel::test {
namespace {

struct SoundCase {
    int number;
    const char* event;
    double maxSeconds;
};

void PrintTo(const SoundCase& sound, std::ostream* out) {
    *out << sound.number << " " << sound.event;
}

class SoundEffectTest : public testing::TestWithParam<SoundCase> {};

TEST_P(SoundEffectTest, IsSixteenBitMonoPcmAt44100) {
    const Wave wave = ReadWave(NumberedResource(GetParam().number, "wav"));
    EXPECT_EQ(wave.format, 1);
    EXPECT_EQ(wave.channels, 1);
    EXPECT_EQ(wave.sampleRate, 44100);
    EXPECT_EQ(wave.bitsPerSample, 16);
}

TEST_P(SoundEffectTest, LastsNoLongerThanItsEventAllows) {
    const Wave wave = ReadWave(NumberedResource(GetParam().number, "wav"));
    EXPECT_GT(wave.Seconds(), 0.03);
    EXPECT_LT(wave.Seconds(), GetParam().maxSeconds);
}

TEST_P(SoundEffectTest, StartsAndEndsSilentlyAndPeaksNearMinusThreeDecibels) {
    const Wave wave = ReadWave(NumberedResource(GetParam().number, "wav"));
    ASSERT_GT(wave.samples.size(), 100u);
    EXPECT_LT(std::abs(wave.samples.front()), 100);
    EXPECT_LT(std::abs(wave.samples.back()), 100);
    int peak = 0;
    for (std::int16_t sample : wave.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double decibels = 20.0 * std::log10(peak / 32767.0);
    EXPECT_GT(decibels, -3.5);
    EXPECT_LT(decibels, -2.5);
}

INSTANTIATE_TEST_SUITE_P(
    SoundEffects, SoundEffectTest,
    testing::Values(SoundCase{1, "startup", 2.0}, SoundCase{2, "exit", 2.0},
                    SoundCase{3, "new game, waited for", 1.5}, SoundCase{4, "game over", 2.5},
                    SoundCase{5, "level start", 1.5}, SoundCase{6, "level done", 2.0},
                    SoundCase{7, "select", 0.12}, SoundCase{8, "deselect", 0.12},
                    SoundCase{9, "not adjacent", 0.5}, SoundCase{10, "no row", 0.5},
                    SoundCase{11, "swap", 0.5}, SoundCase{12, "vanish, once per item", 0.12},
                    SoundCase{13, "fall", 0.6}, SoundCase{14, "tricky swap", 1.0},
                    SoundCase{15, "tricky change", 1.0}));

TEST(SoundEffects, DeselectIsLowerThanSelect) {
    // Count zero crossings as a measure of pitch.
    auto crossings = [](const Wave& wave) {
        int count = 0;
        for (std::size_t i = 1; i < wave.samples.size(); ++i) {
            count += (wave.samples[i - 1] < 0) != (wave.samples[i] < 0) ? 1 : 0;
        }
        return static_cast<double>(count) / wave.Seconds();
    };
    EXPECT_LT(crossings(ReadWave(NumberedResource(8, "wav"))),
              crossings(ReadWave(NumberedResource(7, "wav"))));
}

} // namespace
} // namespace zandrel::test
