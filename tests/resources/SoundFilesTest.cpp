// The fifteen sound effects: wave files the mixer plays, short where the game
// plays them often or waits for them, faded at both ends, with headroom for
// the music, and the rewards louder than the warnings.

#include "tests/resources/Loudness.h"
#include "tests/resources/ResourceFolder.h"
#include "tests/resources/ResourceReaders.h"
#include "tests/resources/FrequencyCentroid.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iostream>
#include <numbers>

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

TEST_P(SoundEffectTest, StartsAndEndsSilentlyAndPeaksBelowMinusFiveDecibels) {
    const Wave wave = ReadWave(NumberedResource(GetParam().number, "wav"));
    ASSERT_GT(wave.samples.size(), 100u);
    EXPECT_LT(std::abs(wave.samples.front()), 100);
    EXPECT_LT(std::abs(wave.samples.back()), 100);
    int peak = 0;
    for (std::int16_t sample : wave.samples) {
        peak = std::max(peak, std::abs(static_cast<int>(sample)));
    }
    const double decibels = 20.0 * std::log10(peak / 32767.0);
    std::cout << "effect " << GetParam().number << " peak " << decibels << " dBFS\n";
    // Headroom for the music it plays over, and still clearly heard.
    EXPECT_GT(decibels, -16.0);
    EXPECT_LT(decibels, -4.5);
}

INSTANTIATE_TEST_SUITE_P(
    SoundEffects, SoundEffectTest,
    testing::Values(SoundCase{1, "startup", 2.0}, SoundCase{2, "exit", 2.0},
                    SoundCase{3, "new game, waited for", 1.5}, SoundCase{4, "game over", 2.5},
                    SoundCase{5, "level start", 1.5}, SoundCase{6, "level done", 2.0},
                    SoundCase{7, "select", 0.12}, SoundCase{8, "deselect", 0.12},
                    SoundCase{9, "not adjacent", 0.5}, SoundCase{10, "no row", 0.5},
                    SoundCase{11, "swap", 0.5}, SoundCase{12, "vanish, once per item", 0.3},
                    SoundCase{13, "fall", 0.6}, SoundCase{14, "tricky swap", 1.0},
                    SoundCase{15, "tricky change", 1.0}));

std::vector<double> Samples(const Wave& wave) {
    std::vector<double> samples;
    for (std::int16_t sample : wave.samples) {
        samples.push_back(sample / 32768.0);
    }
    return samples;
}

double Loudness(int number) {
    const Wave wave = ReadWave(NumberedResource(number, "wav"));
    return MaxMomentaryLoudness(Samples(wave), wave.sampleRate);
}

TEST(SoundEffects, WarningsSoundQuieterThanRewards) {
    for (int number = 1; number <= 15; ++number) {
        std::cout << "effect " << number << " loudness " << Loudness(number) << " LUFS\n";
    }
    const std::vector<std::pair<int, const char*>> rewards{
        {12, "vanish"}, {5, "level start"}, {6, "level done"}};
    const std::vector<std::pair<int, const char*>> warnings{{9, "not adjacent"}, {10, "no row"}};
    for (const auto& [reward, rewardName] : rewards) {
        for (const auto& [warning, warningName] : warnings) {
            EXPECT_LT(Loudness(warning), Loudness(reward) - 2.0)
                << warningName << " is not quieter than " << rewardName;
        }
    }
}

// Level done is the game's reward: only the other rewards may sound louder.
TEST(SoundEffects, NoEffectButARewardSoundsLouderThanLevelDone) {
    const int levelDone = 6;
    for (int number = 1; number <= 15; ++number) {
        if (number == 5 || number == 12)
            continue; // level start and vanish, rewards themselves
        EXPECT_LE(Loudness(number), Loudness(levelDone)) << "effect " << number;
    }
}

// Laptop speakers give little below 1 kHz: the effects of the game's end,
// of closing and of a refused move carry their weight above it.
TEST(SoundEffects, EffectsOfTheEndAndOfRefusalsCarryOnSmallSpeakers) {
    const std::vector<std::pair<int, const char*>> effects{
        {2, "exit"}, {4, "game over"}, {9, "not adjacent"}, {10, "no row"}};
    for (const auto& [number, name] : effects) {
        const Wave wave = ReadWave(NumberedResource(number, "wav"));
        const double centroid = SpectralCentroid(Samples(wave), wave.sampleRate);
        std::cout << name << ": spectral centroid " << centroid << " Hz\n";
        EXPECT_GE(centroid, 1000.0) << name;
    }
}

// Sines at exact frequencies of the transform, alone and in an equal pair:
// the centroid lies at the one frequency, or midway between the two.
TEST(Spectrum, CentroidLiesAtTheMeanFrequencyOfEqualSines) {
    constexpr int kRate = 44100;
    constexpr std::size_t kLength = 32768;
    const double bin = static_cast<double>(kRate) / kLength;
    const std::vector<std::pair<std::vector<int>, double>> cases{{{1114}, 1114 * bin},
                                                                 {{371, 1857}, 1114 * bin}};
    for (const auto& [bins, expected] : cases) {
        std::vector<double> samples(kLength, 0.0);
        for (int k : bins)
            for (std::size_t i = 0; i < kLength; ++i)
                samples[i] += 0.2 * std::sin(2.0 * std::numbers::pi * k * static_cast<double>(i) / kLength);
        EXPECT_NEAR(SpectralCentroid(samples, kRate), expected, 2.0) << bins.size() << " sines";
    }
}

struct LoudnessCase {
    const char* name;
    double frequency;
    double seconds;
    double lufs; // expected
};

// Sines whose loudness the recommendation fixes: a 997 Hz tone of amplitude
// 0.1 reads -23 LUFS; one a quarter of the window long reads 6 dB less; the
// weighting hears a 4 kHz tone louder and a 40 Hz one quieter.
TEST(Loudness, ReadsSinesAsTheEarWeighsThem) {
    const std::vector<LoudnessCase> cases{{"997 Hz", 997.0, 1.0, -23.0},
                                          {"997 Hz for 100 ms", 997.0, 0.1, -29.0},
                                          {"4 kHz", 4000.0, 1.0, -19.7},
                                          {"40 Hz", 40.0, 1.0, -29.3}};
    for (const LoudnessCase& sine : cases) {
        std::vector<double> samples(static_cast<std::size_t>(sine.seconds * 48000));
        for (std::size_t i = 0; i < samples.size(); ++i) {
            samples[i] = 0.1 * std::sin(2.0 * std::numbers::pi * sine.frequency *
                                        static_cast<double>(i) / 48000);
        }
        EXPECT_NEAR(MaxMomentaryLoudness(samples, 48000), sine.lufs, 0.1) << sine.name;
    }
}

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

// The strongest pitch (MIDI number, C4 and up) of each 20 ms frame, with
// repeats of a held note merged; a silent frame ends a note, so repeated
// strokes of one pitch count each.
std::vector<int> ProminentPitches(const Wave& wave) {
    constexpr std::size_t kWindow = 2048;
    constexpr std::size_t kHop = 882;
    std::vector<double> samples(wave.samples.begin(), wave.samples.end());
    double loudest = 0.0;
    std::vector<std::pair<double, int>> frames; // energy, pitch
    for (std::size_t at = 0; at + kWindow <= samples.size(); at += kHop) {
        int bestPitch = 0;
        double bestPower = 0.0;
        for (int pitch = 60; pitch <= 108; ++pitch) {
            // Goertzel filter at the pitch's frequency over a Hann window.
            const double frequency = 440.0 * std::pow(2.0, (pitch - 69) / 12.0);
            const double coefficient = 2.0 * std::cos(2.0 * std::numbers::pi * frequency / 44100);
            double previous = 0.0;
            double beforePrevious = 0.0;
            for (std::size_t i = 0; i < kWindow; ++i) {
                const double hann =
                    0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * static_cast<double>(i) / kWindow);
                const double next =
                    samples[at + i] * hann + coefficient * previous - beforePrevious;
                beforePrevious = previous;
                previous = next;
            }
            const double power = previous * previous + beforePrevious * beforePrevious -
                                 coefficient * previous * beforePrevious;
            if (power > bestPower) {
                bestPower = power;
                bestPitch = pitch;
            }
        }
        loudest = std::max(loudest, bestPower);
        frames.emplace_back(bestPower, bestPitch);
    }
    std::vector<int> pitches;
    bool sounding = false;
    for (const auto& [power, pitch] : frames) {
        const bool audible = power > loudest * 0.05;
        if (audible && (!sounding || pitch != pitches.back())) {
            pitches.push_back(pitch);
        }
        sounding = audible;
    }
    return pitches;
}

// The motif as its steps in semitones from note to note, as a listener
// remembers a tune in any key.
std::vector<int> Steps(const std::vector<int>& pitches) {
    std::vector<int> steps;
    for (std::size_t i = 1; i < pitches.size(); ++i) {
        steps.push_back(pitches[i] - pitches[i - 1]);
    }
    return steps;
}

TEST(SoundEffects, StartupNewGameLevelStartAndLevelDoneHaveMotifsOfTheirOwn) {
    const std::vector<std::pair<int, const char*>> events{
        {1, "startup"}, {3, "new game"}, {5, "level start"}, {6, "level done"}};
    std::vector<std::vector<int>> motifs;
    for (const auto& [number, event] : events) {
        const std::vector<int> pitches =
            ProminentPitches(ReadWave(NumberedResource(number, "wav")));
        motifs.push_back(Steps(pitches));
        std::cout << event << ": notes";
        for (int pitch : pitches) {
            std::cout << " " << pitch;
        }
        std::cout << ", steps";
        for (int step : motifs.back()) {
            std::cout << " " << std::showpos << step << std::noshowpos;
        }
        std::cout << "\n";
        EXPECT_GE(pitches.size(), 3u) << event << " is no motif";
    }
    for (std::size_t a = 0; a < motifs.size(); ++a) {
        for (std::size_t b = a + 1; b < motifs.size(); ++b) {
            // Neither may open with the other's tune.
            const std::size_t common = std::min(motifs[a].size(), motifs[b].size());
            EXPECT_FALSE(
                std::equal(motifs[a].begin(), motifs[a].begin() + common, motifs[b].begin()))
                << events[a].second << " and " << events[b].second << " sound alike";
        }
    }
}

} // namespace
} // namespace zandrel::test
