#include "sound/SoundEffects.h"
#include "tests/sound/TempMediaFolder.h"
#include "sound/ToneWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <thread>

namespace zandrel::sound {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

bool WaitFor(const std::function<bool()>& done) {
    const auto deadline = Clock::now() + 5s;
    while (!done() && Clock::now() < deadline)
        std::this_thread::sleep_for(2ms);
    return done();
}

class SoundEffectsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.WantAndWait(5s)) << "SDL_AUDIODRIVER=dummy expected"; }

    QString Tone(const QString& name, int milliseconds) {
        return folder_.Write(name, ToneWave(440, milliseconds));
    }

    test::TempMediaFolder folder_;
    AudioDevice device_;
    SoundEffects effects_{device_};
};

TEST_F(SoundEffectsTest, ANewEffectCutsOffTheOnePlaying) {
    const QString longTone = Tone("long.wav", 1500);
    const QString shortTone = Tone("short.wav", 100);
    effects_.Play(longTone, false);
    EXPECT_TRUE(effects_.Playing());
    effects_.Play(shortTone, false);
    std::this_thread::sleep_for(300ms);
    EXPECT_FALSE(effects_.Playing()) << "the long effect still sounds";
}

TEST_F(SoundEffectsTest, WaitingReturnsWhenTheEffectHasPlayed) {
    const QString tone = Tone("tone.wav", 300);
    const auto start = Clock::now();
    effects_.Play(tone, true);
    const auto waited = Clock::now() - start;
    EXPECT_FALSE(effects_.Playing());
    EXPECT_GE(waited, 280ms);
    EXPECT_LT(waited, 800ms);
}

TEST_F(SoundEffectsTest, WithoutWaitingReturnsAtOnceAndPlaysOn) {
    effects_.Play(Tone("tone.wav", 300), false);
    EXPECT_TRUE(effects_.Playing());
}

TEST_F(SoundEffectsTest, TheSameEffectAgainStartsAgain) {
    const QString pop = Tone("pop.wav", 200);
    effects_.Play(pop, false);
    std::this_thread::sleep_for(150ms);
    effects_.Play(pop, false);
    std::this_thread::sleep_for(100ms);
    EXPECT_TRUE(effects_.Playing()) << "the second pop ended with the first";
}

// An effect kept for the next time plays as first decoded; one heard once
// is not kept, so the file is read again: here it was replaced meanwhile.
TEST_F(SoundEffectsTest, OnlyAnEffectPlayedAgainIsKeptDecoded) {
    struct Case {
        SoundEffects::Reuse reuse;
        bool kept;
    };
    for (const Case& c : {Case{SoundEffects::Reuse::Again, true}, Case{SoundEffects::Reuse::Once, false}}) {
        SoundEffects effects(device_);
        const QString path = Tone("effect.wav", 600);
        effects.Play(path, true, c.reuse);
        Tone("effect.wav", 100);
        effects.Play(path, false, c.reuse);
        EXPECT_EQ(effects.Remaining() > 100ms, c.kept) << "kept " << c.kept;
        effects.WaitUntilPlayed();
    }
}

TEST_F(SoundEffectsTest, AMissingFileBeepsWithoutWaiting) {
    for (const bool wait : {false, true}) {
        effects_.Play(folder_.PathOf("missing.wav"), wait);
        EXPECT_TRUE(effects_.Playing()) << "no beep, wait " << wait;
        std::this_thread::sleep_for(250ms);
    }
}

TEST_F(SoundEffectsTest, AFileThatIsNoWaveIsIgnored) {
    for (const QByteArray& bytes : {QByteArray("RIFF....WAVEjunk"), QByteArray()}) {
        const QString broken = folder_.Write("broken.wav", bytes);
        effects_.Play(broken, true);
        EXPECT_FALSE(effects_.Playing());
    }
}

// Resting returns at once; the effect sounding is cut off, and the next
// effect opens the device again and is heard, having waited in the mixer.
TEST_F(SoundEffectsTest, ARestingDeviceOpensAgainForTheNextEffect) {
    const QString tone = Tone("tone.wav", 300);
    effects_.Play(tone, false);
    effects_.Play(folder_.PathOf("missing.wav"), false); // decodes the beep
    device_.Rest();
    EXPECT_TRUE(WaitFor([&] { return !device_.Ready() && !effects_.Playing(); }))
        << "the effect sounding plays on at rest";
    for (const QString& path : {tone, folder_.PathOf("missing.wav")}) {
        effects_.Play(path, false);
        EXPECT_TRUE(effects_.Playing()) << path.toStdString();
        EXPECT_TRUE(WaitFor([&] { return device_.Ready(); }));
        std::this_thread::sleep_for(50ms);
        EXPECT_TRUE(effects_.Playing()) << "begun and playing: " << path.toStdString();
        EXPECT_LT(effects_.Remaining(), 300ms);
        device_.Rest();
        EXPECT_TRUE(WaitFor([&] { return !device_.Ready(); }));
    }
}

// An effect the device cannot take (a server that stalled, a device still
// connecting) is dropped once it is stale, and a wait for it ends after its
// length and the margin, not when the device answers.
TEST(SoundEffectsWaitTest, AnEffectNoDeviceTakesEndsByItself) {
    AudioMixer mixer;
    mixer.StartEffect(std::make_shared<const AudioMixer::EffectSamples>(
        AudioMixer::EffectSamples{std::vector<std::int16_t>(AudioMixer::kSampleRate * 2, 0), 2}));
    EXPECT_TRUE(mixer.EffectPlaying());
    EXPECT_EQ(mixer.EffectRemaining(), 1000ms) << "its whole length, not begun";
    std::this_thread::sleep_for(AudioMixer::kEffectFreshness + 20ms);
    EXPECT_FALSE(mixer.EffectPlaying()) << "a stale effect still counts as playing";
    EXPECT_EQ(mixer.EffectRemaining(), 0ms);
}

TEST(AudioDeviceTest, OpensOnlyWhenASoundWantsIt) {
    AudioDevice device;
    EXPECT_FALSE(device.Ready());
    EXPECT_FALSE(device.Wanted());
    device.Want();
    EXPECT_TRUE(device.Wanted());
    EXPECT_TRUE(WaitFor([&] { return device.Ready(); })) << "SDL_AUDIODRIVER=dummy expected";
    EXPECT_TRUE(device.WantAndWait(5s));
}

// Two windows in one process each have a device; they open and close on
// their own threads at the same time. A driver may allow only one device at a
// time (the dummy one does), so only the first to open is sure to succeed; but
// under the leak checker no piece of the sound library's shared state may be
// lost, and a device opened afterwards must work.
TEST(AudioDeviceTest, DevicesOpeningAndClosingTogetherLoseNothing) {
    constexpr int kDevices = 4;
    constexpr int kRounds = 25;
    for (int round = 0; round < kRounds; ++round) {
        std::array<AudioDevice, kDevices> devices;
        for (AudioDevice& device : devices)
            device.Want();
        const auto open = std::count_if(devices.begin(), devices.end(),
                                        [](AudioDevice& device) { return device.WantAndWait(5s); });
        EXPECT_GE(open, 1) << "round " << round;
    }
    AudioDevice after;
    EXPECT_TRUE(after.WantAndWait(5s));
}

} // namespace
} // namespace zandrel::sound
