#include "sound/MidiSynth.h"
#include "sound/MidiFile.h"
#include "tests/sound/MidiFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <optional>
#include <thread>
#include <vector>

namespace zandrel::sound {
namespace {

using test::MidiFile;
using test::MidiTrack;

constexpr int kBlock = 1024;
// Two seconds of waiting for the synthesiser, built on its own thread.
constexpr int kBlockLimit = 2000;

// Pulls the music block by block as the audio thread does.
class MidiSynthTest : public testing::Test {
protected:
    // Renders until the first audible block; false when none comes.
    bool RenderUntilAudible(bool repeat = false) {
        for (int block = 0; block < kBlockLimit; ++block) {
            Pull(repeat);
            if (Peak(last_) > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::optional<PieceEnd> Pull(bool repeat = false) {
        last_.assign(2 * kBlock, 0.0f);
        return synth_.Render(last_.data(), kBlock, repeat);
    }
    static float Peak(const std::vector<float>& samples) {
        float peak = 0;
        for (const float sample : samples)
            peak = std::max(peak, std::fabs(sample));
        return peak;
    }

    MidiSynth synth_;
    std::vector<float> last_;
};

// One second: a whole note at 120 beats a minute, then nothing.
const QByteArray kPiece = MidiFile({MidiTrack().Note(0, 60, 960).Note(0, 64, 960).End(0)});

TEST_F(MidiSynthTest, PlaysThePieceAndEndsWithAFadeAtItsOwnLength) {
    const double seconds = MidiLengthSeconds(kPiece).value();
    synth_.Start(kPiece, seconds, 7);
    ASSERT_TRUE(RenderUntilAudible()) << "no sound from the General MIDI bank";
    std::int64_t frames = kBlock;
    std::optional<PieceEnd> ended;
    float loudest = Peak(last_);
    float fadingPeak = 0;
    while (!ended && frames < 10 * MidiSynth::kSampleRate) {
        ended = Pull();
        frames += kBlock;
        loudest = std::max(loudest, Peak(last_));
        if (!ended)
            fadingPeak = Peak(last_);
    }
    EXPECT_GT(loudest, 0.1f);
    ASSERT_TRUE(ended.has_value());
    EXPECT_EQ(ended->playback, 7U);
    EXPECT_FALSE(ended->repeats);
    EXPECT_FALSE(synth_.Playing());
    // Heard from the first block on: the piece and its fade, no more.
    const std::int64_t expected =
        std::llround((seconds + MidiSynth::kFadeMilliseconds / 1000.0) * MidiSynth::kSampleRate);
    EXPECT_LE(frames, expected + kBlock);
    EXPECT_GE(frames, expected - 2 * kBlock);
    EXPECT_LT(fadingPeak, loudest / 4) << "the last block before the end is not faded";
    EXPECT_EQ(Pull(), std::nullopt);
    EXPECT_EQ(Peak(last_), 0);
}

TEST_F(MidiSynthTest, StopSilencesAtOnceAndStartBeginsAgain) {
    const double seconds = MidiLengthSeconds(kPiece).value();
    synth_.Start(kPiece, seconds, 1);
    ASSERT_TRUE(RenderUntilAudible());
    EXPECT_TRUE(synth_.Stop());
    EXPECT_FALSE(synth_.Stop()) << "nothing was playing any more";
    EXPECT_EQ(Pull(), std::nullopt);
    EXPECT_EQ(Peak(last_), 0) << "notes ring on after the stop";
    synth_.Start(kPiece, seconds, 2);
    EXPECT_TRUE(synth_.Playing());
    Pull();
    EXPECT_GT(Peak(last_), 0) << "the piece did not start from its beginning";
}

// A repeating piece reports each pass and goes on with no quiet moment at
// the seam: the held chord rings into the new start, the next pass begins
// at once. Turned off, the pass then under way is the last and fades.
TEST_F(MidiSynthTest, ARepeatGoesOnWithoutAHoleUntilRepeatingStops) {
    const double seconds = MidiLengthSeconds(kPiece).value();
    synth_.Start(kPiece, seconds, 3);
    ASSERT_TRUE(RenderUntilAudible(true));
    const std::int64_t pass = std::llround(seconds * MidiSynth::kSampleRate);
    std::int64_t frames = kBlock;
    std::vector<std::int64_t> passEnds;
    float quietest = 1.0f;
    while (frames < 3 * pass + pass / 2) {
        if (const std::optional<PieceEnd> end = Pull(true)) {
            EXPECT_EQ(end->playback, 3U);
            EXPECT_TRUE(end->repeats);
            passEnds.push_back(frames + kBlock);
        }
        frames += kBlock;
        quietest = std::min(quietest, Peak(last_));
    }
    ASSERT_EQ(passEnds.size(), 3U);
    for (std::size_t i = 0; i < passEnds.size(); ++i)
        EXPECT_NEAR(double(passEnds[i]), double((i + 1) * pass), 2.0 * kBlock) << "pass " << i;
    EXPECT_GT(quietest, 0.01f) << "a block of silence: the repeat has a hole";
    EXPECT_TRUE(synth_.Playing());

    std::optional<PieceEnd> ended;
    for (int block = 0; !ended && block < 3 * pass / kBlock; ++block)
        ended = Pull(false);
    ASSERT_TRUE(ended.has_value()) << "the last pass did not end";
    EXPECT_FALSE(ended->repeats);
    EXPECT_FALSE(synth_.Playing());
}

} // namespace
} // namespace zandrel::sound
