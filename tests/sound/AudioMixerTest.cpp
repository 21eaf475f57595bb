#include "sound/AudioMixer.h"
#include "sound/SoftLimit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <thread>
#include <vector>

namespace zandrel::sound {
namespace {

constexpr int kBlock = 512;

// Music of one constant level on both channels.
class SteadyMusic : public MusicSource {
public:
    explicit SteadyMusic(float level) : level_(level) {}
    void RenderMusic(float* out, int frames) override { std::fill(out, out + 2 * frames, level_); }

private:
    float level_;
};

AudioMixer::Sound Constant(std::int16_t value, int frames, int channels = 2) {
    return std::make_shared<const AudioMixer::EffectSamples>(AudioMixer::EffectSamples{
        std::vector<std::int16_t>(std::size_t(channels * frames), value), channels});
}

// Sets the music and waits until the mixer has rendered a block of it ahead;
// no effect may be sounding.
void PlayMusic(AudioMixer& mixer, MusicSource* music) {
    mixer.SetMusic(music);
    mixer.StartRendering();
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    std::int16_t frame[AudioMixer::kChannels];
    mixer.Mix(frame, 1); // as the device would: the music replaced leaves the way
    while (mixer.MusicLead() < std::chrono::milliseconds(kBlock * 1000 / AudioMixer::kSampleRate + 1) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

std::vector<std::int16_t> Mix(AudioMixer& mixer, int frames = kBlock) {
    std::vector<std::int16_t> out(std::size_t(2 * frames));
    mixer.Mix(out.data(), frames);
    return out;
}

int Peak(const std::vector<std::int16_t>& samples) {
    int peak = 0;
    for (const std::int16_t sample : samples)
        peak = std::max(peak, std::abs(int(sample)));
    return peak;
}

TEST(SoftLimitTest, PassesQuietSamplesAndBendsLoudOnesUnderFullScale) {
    struct Case {
        const char* name;
        float in;
    };
    // The loudest case of play: an effect file's peak (-5 dBFS) over the
    // loudest piece (-3 dBFS) at the music's gain.
    for (const Case& c : {Case{"silence", 0.0f},
                          Case{"loudest effect over loudest music",
                               0.562f * AudioMixer::kEffectGain + 0.708f * AudioMixer::kMusicGain},
                          Case{"negative", -0.6f}, Case{"at the knee", kLimiterKnee}})
        EXPECT_FLOAT_EQ(SoftLimit(c.in), c.in) << c.name;
    float previous = kLimiterKnee;
    for (const float in : {0.92f, 1.0f, 1.5f, 4.0f, 100.0f}) {
        const float out = SoftLimit(in);
        EXPECT_GE(out, previous) << in << ": louder in, never quieter out";
        EXPECT_LT(out, kLimiterCeiling + 1e-6f) << in;
        EXPECT_FLOAT_EQ(SoftLimit(-in), -out) << in;
        previous = out;
    }
}

TEST(AudioMixerTest, AnEffectPlaysAsMadeAndTheMusicUnderIt) {
    AudioMixer mixer;
    SteadyMusic music(0.4f);
    PlayMusic(mixer, &music);
    EXPECT_EQ(Peak(Mix(mixer)), std::lround(0.4f * AudioMixer::kMusicGain * 32768));
    mixer.SetMusic(nullptr);
    mixer.StartEffect(Constant(18423, kBlock)); // -5 dBFS
    EXPECT_EQ(Peak(Mix(mixer)), 18423);
}

// The loudest effect a file can hold over the loudest music the synthesiser
// gives still stays below full scale.
TEST(AudioMixerTest, EffectOverMusicNeverReachesFullScale) {
    AudioMixer mixer;
    for (const float level : {1.0f, 4.0f}) {
        SteadyMusic music(level);
        PlayMusic(mixer, &music);
        for (const std::int16_t effect : {std::int16_t(32767), std::int16_t(-32768)}) {
            mixer.StartEffect(Constant(effect, kBlock));
            const int peak = Peak(Mix(mixer));
            EXPECT_LT(peak, 32767) << "music " << level << ", effect " << effect;
        }
    }
    mixer.SetMusic(nullptr);
}

TEST(AudioMixerTest, ANewEffectCutsOffTheOneSoundingAndAnEndedOneIsGone) {
    AudioMixer mixer;
    mixer.StartEffect(Constant(1000, 4 * kBlock));
    Mix(mixer);
    EXPECT_EQ(mixer.EffectRemaining().count(), 3 * kBlock * 1000 / AudioMixer::kSampleRate + 1);
    mixer.StartEffect(Constant(2000, kBlock + kBlock / 2));
    EXPECT_EQ(Mix(mixer).front(), 2000) << "the new effect starts from its beginning";
    EXPECT_TRUE(mixer.EffectPlaying());
    const std::vector<std::int16_t> last = Mix(mixer);
    EXPECT_EQ(last[kBlock - 1], 2000);
    EXPECT_EQ(last[kBlock], 0) << "silence after the effect's end";
    EXPECT_FALSE(mixer.EffectPlaying());
    EXPECT_EQ(mixer.EffectRemaining().count(), 0);
    EXPECT_EQ(Peak(Mix(mixer)), 0);
}

// A mono effect, as the game's own are kept, sounds on both sides for as
// many frames as it holds; a stereo one keeps its sides apart.
TEST(AudioMixerTest, AMonoEffectSoundsOnBothSidesForAllItsFrames) {
    AudioMixer mixer;
    mixer.StartEffect(Constant(1500, kBlock + kBlock / 2, 1));
    EXPECT_EQ(mixer.EffectRemaining().count(), (kBlock + kBlock / 2) * 1000 / AudioMixer::kSampleRate + 1);
    EXPECT_EQ(Mix(mixer), std::vector<std::int16_t>(std::size_t(2 * kBlock), 1500));
    const std::vector<std::int16_t> last = Mix(mixer);
    EXPECT_EQ(last[kBlock - 1], 1500) << "the mono effect ended early";
    EXPECT_EQ(last[kBlock], 0);
    EXPECT_FALSE(mixer.EffectPlaying());

    mixer.StartEffect(std::make_shared<const AudioMixer::EffectSamples>(
        AudioMixer::EffectSamples{{100, -200, 300, -400}, 2}));
    EXPECT_EQ(Mix(mixer, 3), (std::vector<std::int16_t>{100, -200, 300, -400, 0, 0}));
}

} // namespace
} // namespace zandrel::sound
