// The game's own stream to a sound server, played to a private server whose
// sink's monitor is recorded (with_sound_server.sh starts both).

#include "sound/AudioDevice.h"
#include "sound/SoundServerStream.h"
#include "sound/ToneWave.h"
#include "sound/WaveDecoding.h"
#include "tests/platform/ScopedEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <signal.h>

#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace zandrel::sound {
namespace {

using namespace std::chrono_literals;

constexpr int kToneMilliseconds = 200;
constexpr int kLoud = 1000; // the tone's peaks are 8,000

AudioMixer::Sound Tone(int milliseconds = kToneMilliseconds) {
    const int frames = AudioMixer::kSampleRate * milliseconds / 1000;
    AudioMixer::EffectSamples tone{std::vector<std::int16_t>(std::size_t(frames)), 1};
    for (int frame = 0; frame < frames; ++frame)
        tone.samples[std::size_t(frame)] =
            static_cast<std::int16_t>(8000 * std::sin(2 * M_PI * 440 * frame / AudioMixer::kSampleRate));
    return std::make_shared<const AudioMixer::EffectSamples>(std::move(tone));
}

// parec writing the sink's monitor to a file, from construction to Stop.
class Recording {
public:
    explicit Recording(const QString& file) : file_(file) {
        recorder_.start("parec", {"--device=" + qEnvironmentVariable("ZANDREL_TEST_MONITOR"), "--format=s16le",
                                  "--rate=44100", "--channels=2", "--raw", "--latency-msec=5", file_});
        started_ = recorder_.waitForStarted();
        std::this_thread::sleep_for(500ms); // connected and recording
    }
    bool Started() const { return started_; }
    // How long the recording is loud, from its first loud sample to its last.
    std::chrono::milliseconds StopAndMeasureLoudness() {
        recorder_.terminate();
        recorder_.waitForFinished();
        QFile recorded(file_);
        if (!recorded.open(QIODevice::ReadOnly))
            return {};
        const QByteArray bytes = recorded.readAll();
        const auto* samples = reinterpret_cast<const std::int16_t*>(bytes.constData());
        const std::size_t count = std::size_t(bytes.size()) / sizeof(std::int16_t);
        std::size_t first = count, last = 0;
        for (std::size_t i = 0; i < count; ++i) {
            if (std::abs(int(samples[i])) > kLoud) {
                first = std::min(first, i);
                last = i;
            }
        }
        if (first > last)
            return {};
        const auto frames = static_cast<long long>((last - first) / AudioMixer::kChannels);
        return std::chrono::milliseconds(frames * 1000 / AudioMixer::kSampleRate);
    }

private:
    QString file_;
    QProcess recorder_;
    bool started_ = false;
};

using Clock = std::chrono::steady_clock;

SoundServerStream::Opened OpenStream(AudioMixer& mixer) {
    static const std::atomic<bool> goOn = false;
    return SoundServerStream::Open(mixer, nullptr, goOn);
}

TEST(SoundServerStreamTest, EffectEndingAsTheStreamClosesIsHeardWhole) {
    QTemporaryDir folder;
    Recording recording(folder.filePath("capture.raw"));
    ASSERT_TRUE(recording.Started()) << "parec is needed";
    AudioMixer mixer;
    {
        const auto stream = OpenStream(mixer).stream;
        ASSERT_NE(stream, nullptr) << "the private server did not take the stream";
        // The private server's null sink takes its first block more than a
        // second after a new stream asks for a short latency.
        std::this_thread::sleep_for(1600ms);
        mixer.StartEffect(Tone());
        while (mixer.EffectPlaying())
            std::this_thread::sleep_for(1ms);
    } // closed as soon as the last of the effect is mixed, as the game does at its end
    std::this_thread::sleep_for(200ms);
    const auto heard = recording.StopAndMeasureLoudness();
    EXPECT_GE(heard.count(), kToneMilliseconds - 5) << "the end of the effect was cut off";
    EXPECT_LE(heard.count(), kToneMilliseconds + 5);
}

TEST(SoundServerStreamTest, NoServerAnsweringGivesNoStream) {
    QTemporaryDir folder;
    const test::ScopedEnvironment noServer("PULSE_SERVER", ("unix:" + folder.filePath("none")).toUtf8());
    AudioMixer mixer;
    const SoundServerStream::Opened opened = OpenStream(mixer);
    EXPECT_EQ(opened.stream, nullptr);
    EXPECT_EQ(opened.outcome, SoundServerStream::Outcome::NoServer);
}

// A stopped server (a hung process) takes the connection but never answers:
// the opening gives up at its deadline, and letting go of a stream whose
// server stopped drains for no longer than the queue and its margin.
TEST(SoundServerStreamTest, AStoppedServerCostsNoMoreThanTheDeadlines) {
    const pid_t server = qEnvironmentVariableIntValue("ZANDREL_TEST_SERVER_PID");
    AudioMixer mixer;
    auto playing = OpenStream(mixer).stream;
    ASSERT_NE(playing, nullptr);
    mixer.StartEffect(Tone(1000));
    std::this_thread::sleep_for(100ms);
    ASSERT_EQ(kill(server, SIGSTOP), 0);
    auto start = Clock::now();
    playing.reset();
    EXPECT_LE(Clock::now() - start, SoundServerStream::kDrainMargin + 40ms + 30ms) << "the drain waited for the server";

    start = Clock::now();
    const SoundServerStream::Opened opened = OpenStream(mixer);
    const auto took = Clock::now() - start;
    kill(server, SIGCONT);
    EXPECT_EQ(opened.stream, nullptr);
    EXPECT_EQ(opened.outcome, SoundServerStream::Outcome::NoAnswer);
    EXPECT_GE(took, SoundServerStream::kConnectDeadline);
    EXPECT_LE(took, SoundServerStream::kConnectDeadline + 200ms);
    EXPECT_NE(OpenStream(mixer).stream, nullptr) << "the server answers again once it goes on";
}

// Straight to the server, with an effect decoded and played, the game maps
// neither SDL nor the ALSA library: only the sound path in use is loaded.
TEST(SoundServerStreamTest, PlayingToTheServerLoadsNeitherSdlNorAlsa) {
    const test::ScopedEnvironment playerPath("SDL_AUDIODRIVER", std::nullopt);
    AudioDevice device;
    ASSERT_TRUE(device.WantAndWait(5s));
    const AudioMixer::Sound tone = DecodeWave(ToneWave(440, 50));
    ASSERT_NE(tone, nullptr);
    device.Mixer().StartEffect(tone);
    QFile maps("/proc/self/maps");
    ASSERT_TRUE(maps.open(QIODevice::ReadOnly));
    const QByteArray mapped = maps.readAll();
    EXPECT_FALSE(mapped.contains("libSDL2")) << "SDL loaded";
    EXPECT_FALSE(mapped.contains("libasound")) << "ALSA loaded";
}

// Ends the private server, so it runs in a test program of its own.
TEST(SoundServerLostTest, AnEffectSoundingWhenTheServerGoesAwayEndsAndTheDeviceCloses) {
    const test::ScopedEnvironment playerPath("SDL_AUDIODRIVER", std::nullopt);
    AudioDevice device;
    ASSERT_TRUE(device.WantAndWait(5s));
    device.Mixer().StartEffect(Tone(10000));
    ASSERT_EQ(kill(qEnvironmentVariableIntValue("ZANDREL_TEST_SERVER_PID"), SIGKILL), 0);
    const auto deadline = std::chrono::steady_clock::now() + 5s;
    // The device counts as closed first, then lets go of the stream.
    while ((device.Ready() || device.Mixer().EffectPlaying()) && std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(10ms);
    EXPECT_FALSE(device.Ready()) << "the lost server still counts as the device";
    EXPECT_FALSE(device.Mixer().EffectPlaying()) << "whoever waits for the effect would wait for ever";
}

} // namespace
} // namespace zandrel::sound
