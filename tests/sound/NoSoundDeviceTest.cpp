/*
 * Points SDL at an ALSA device that does not exist, then runs effects and music over one
 * AudioDevice to see that calls still return, states stay readable and stderr stays empty. The
 * fixture sets the environment before the test body builds its device. Capture starts before the
 * sound objects exist and is read after they are gone, so messages from opening and closing count
 * as well.
 */
#include "tests/sound/MidiFixtures.h"
#include "sound/MusicPlayer.h"
#include "sound/SoundEffects.h"
#include "tests/sound/TempMediaFolder.h"
#include "sound/ToneWave.h"

#include <QSignalSpy>
#include <QTemporaryFile>
#include <QTest>

#include <gtest/gtest.h>

#include <unistd.h>

namespace zandrel::sound {
namespace {

// Sends everything written to stderr into a file while it lives.
class StderrCapture {
public:
    StderrCapture() {
        EXPECT_TRUE(file_.open());
        std::fflush(stderr);
        // Keeps the real stderr on a second descriptor, because the dup2 below makes descriptor 2
        // refer to the file; that also catches what C libraries print.
        saved_ = dup(STDERR_FILENO);
        dup2(file_.handle(), STDERR_FILENO);
    }
    ~StderrCapture() { Restore(); }
    QByteArray Text() {
        Restore();
        file_.seek(0);
        return file_.readAll();
    }

private:
    void Restore() {
        // -1 marks stderr as already put back, so the destructor after Text does not close saved_
        // twice.
        if (saved_ < 0)
            return;
        std::fflush(stderr);
        dup2(saved_, STDERR_FILENO);
        close(saved_);
        saved_ = -1;
    }
    QTemporaryFile file_;
    int saved_ = -1;
};

// The ALSA driver with a device that exists nowhere, as on a machine without
// sound hardware.
class NoSoundDeviceTest : public testing::Test {
protected:
    void SetUp() override {
        qputenv("SDL_AUDIODRIVER", "alsa");
        qputenv("AUDIODEV", "zandrel_no_such_device");
    }
    void TearDown() override {
        qputenv("SDL_AUDIODRIVER", "dummy");
        qunsetenv("AUDIODEV");
    }
    test::TempMediaFolder folder_;
};

TEST_F(NoSoundDeviceTest, TheGameStaysSilentAndTheTerminalClean) {
    const QString effect = folder_.Write("01.wav", ToneWave(440, 300));
    const QString piece =
        folder_.Write("01.mid", test::MidiFile({test::MidiTrack().Note(0, 60, 240).End(0)}));
    StderrCapture terminal;
    {
        AudioDevice device;
        SoundEffects effects(device);
        MusicPlayer player(device);
        QSignalSpy notified(&player, &MusicPlayer::Notify);

        EXPECT_FALSE(device.WantAndWait(std::chrono::seconds(5)));
        EXPECT_TRUE(device.Silent());
        effects.Play(effect, true);
        effects.Play(folder_.PathOf("missing.wav"), true);
        EXPECT_FALSE(effects.Playing());

        player.Open(piece);
        player.SetNotify(true);
        player.Play();
        // The music counts as playing though nothing sounds, and no Notify comes in the 400 ms
        // that follow.
        EXPECT_EQ(player.Mode(), MusicMode::Playing);
        QTest::qWait(400);
        EXPECT_EQ(notified.count(), 0);
        player.Close();
        EXPECT_EQ(player.Mode(), MusicMode::NotOpen);
    }
    EXPECT_EQ(terminal.Text(), QByteArray());
}

} // namespace
} // namespace zandrel::sound
