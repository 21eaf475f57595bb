#include "platform/MidiSynth.h"
#include "platform/AudioLibrary.h"
#include "platform/MidiFile.h"
#include "tests/platform/MidiFixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <thread>
#include <vector>

namespace zandrel::platform {
namespace {

using test::MidiFile;
using test::MidiTrack;

constexpr int kBlock = 1024;
// Two seconds of waiting for the synthesiser, built on its own thread.
constexpr int kBlockLimit = 2000;

// Pulls the music block by block as the audio thread does.
class MidiSynthTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_NE(LoadAudioLibrary(), nullptr); }

    // Renders until the first audible block; false when none comes.
    bool RenderUntilAudible() {
        for (int block = 0; block < kBlockLimit; ++block) {
            Pull();
            if (Peak(last_) > 0)
                return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return false;
    }
    std::optional<unsigned> Pull() {
        last_.assign(2 * kBlock, 0);
        return synth_.Render(last_.data(), kBlock);
    }
    static int Peak(const std::vector<std::int16_t>& samples) {
        int peak = 0;
        for (const std::int16_t sample : samples)
            peak = std::max(peak, std::abs(int(sample)));
        return peak;
    }

    MidiSynth synth_;
    std::vector<std::int16_t> last_;
};

// One second: a whole note at 120 beats a minute, then nothing.
const QByteArray kPiece = MidiFile({MidiTrack().Note(0, 60, 960).Note(0, 64, 960).End(0)});

TEST_F(MidiSynthTest, PlaysThePieceAndEndsWithAFadeAtItsOwnLength) {
    const double seconds = MidiLengthSeconds(kPiece).value();
    synth_.Start(kPiece, seconds, 7);
    ASSERT_TRUE(RenderUntilAudible()) << "no sound from the General MIDI bank";
    std::int64_t frames = kBlock;
    std::optional<unsigned> ended;
    int loudest = Peak(last_);
    int fadingPeak = 0;
    while (!ended && frames < 10 * MidiSynth::kSampleRate) {
        ended = Pull();
        frames += kBlock;
        loudest = std::max(loudest, Peak(last_));
        if (!ended)
            fadingPeak = Peak(last_);
    }
    EXPECT_GT(loudest, 3000);
    EXPECT_EQ(ended, 7U);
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

} // namespace
} // namespace zandrel::platform
