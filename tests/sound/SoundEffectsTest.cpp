#include "sound/SoundEffects.h"
#include "tests/sound/TempMediaFolder.h"
#include "sound/ToneWave.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <thread>

namespace zandrel::sound {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class SoundEffectsTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.OpenAndWait()) << "SDL_AUDIODRIVER=dummy expected"; }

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

TEST_F(SoundEffectsTest, AClosedDeviceOpensAgainForTheNextEffect) {
    const QString tone = Tone("tone.wav", 300);
    effects_.Play(tone, false);
    effects_.Play(folder_.PathOf("missing.wav"), false); // decodes the beep
    device_.DrainAndClose();
    EXPECT_FALSE(device_.JoinOpeningAndCheckOpen());
    EXPECT_FALSE(effects_.Playing());
    for (const QString& path : {tone, folder_.PathOf("missing.wav")}) {
        effects_.Play(path, false);
        EXPECT_TRUE(device_.JoinOpeningAndCheckOpen());
        EXPECT_TRUE(effects_.Playing()) << path.toStdString();
    }
}

TEST(AudioDeviceTest, OpensOnlyWhenASoundWantsIt) {
    AudioDevice device;
    EXPECT_FALSE(device.JoinOpeningAndCheckOpen());
    device.StartOpening();
    EXPECT_TRUE(device.JoinOpeningAndCheckOpen()) << "SDL_AUDIODRIVER=dummy expected";
    EXPECT_TRUE(device.OpenAndWait());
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
            device.StartOpening();
        const auto open = std::count_if(devices.begin(), devices.end(),
                                        [](AudioDevice& device) { return device.JoinOpeningAndCheckOpen(); });
        EXPECT_GE(open, 1) << "round " << round;
    }
    AudioDevice after;
    EXPECT_TRUE(after.OpenAndWait());
}

} // namespace
} // namespace zandrel::sound
