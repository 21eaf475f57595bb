#include "sound/MusicPlayer.h"
#include "tests/sound/MidiFixtures.h"
#include "tests/sound/TempMediaFolder.h"

#include <QElapsedTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace zandrel::sound {
namespace {

using test::MidiFile;
using test::MidiTrack;

// A piece of half a second: two quarter-second notes.
QByteArray ShortPiece(int key) {
    return MidiFile({MidiTrack().Note(0, key, 240).Note(0, key + 4, 240).End(0)});
}

// The half-second piece starts once the player's synthesiser is built, which
// takes from a few milliseconds on an idle machine to over a second on a busy
// one (library, bank): the bound leaves room for that, not for a late end.
constexpr int kEndWithinMilliseconds = 5000;

class MusicPlayerTest : public testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(device_.WantAndWait(std::chrono::seconds(5))) << "SDL_AUDIODRIVER=dummy expected"; }

    // Blocks the thread without handling events until the music has ended
    // by itself, so its report is queued but not yet delivered.
    void WaitForTheEndUnhandled() {
        QElapsedTimer waited;
        waited.start();
        while (player_.Mode() == MusicMode::Playing && waited.elapsed() < kEndWithinMilliseconds)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        ASSERT_EQ(player_.Mode(), MusicMode::Stopped);
    }

    test::TempMediaFolder folder_;
    const QString first_ = folder_.Write("01.mid", ShortPiece(60));
    const QString second_ = folder_.Write("02.mid", ShortPiece(67));
    AudioDevice device_;
    MusicPlayer player_{device_};
    QSignalSpy notified_{&player_, &MusicPlayer::Notify};
};

TEST_F(MusicPlayerTest, ModesFollowThePiece) {
    EXPECT_EQ(player_.Mode(), MusicMode::NotOpen);
    player_.Open(first_);
    EXPECT_EQ(player_.Mode(), MusicMode::Open);
    player_.Play();
    EXPECT_EQ(player_.Mode(), MusicMode::Playing);
    WaitForTheEndUnhandled();
    EXPECT_EQ(player_.Mode(), MusicMode::Stopped);
    player_.Close();
    EXPECT_EQ(player_.Mode(), MusicMode::NotOpen);
}

TEST_F(MusicPlayerTest, APieceThatCannotBeOpenedRaisesTheReason) {
    const QString noMusic = folder_.Write("03.mp3", "not music at all");
    const QString damagedMidi =
        folder_.Write("04.mid", "MThd but nothing a synthesiser could play");
    for (const QString& path : {folder_.PathOf("missing.mid"), noMusic, damagedMidi}) {
        try {
            player_.Open(path);
            ADD_FAILURE() << "opened " << path.toStdString();
        } catch (const std::runtime_error& error) {
            EXPECT_STRNE(error.what(), "") << path.toStdString();
        }
        EXPECT_EQ(player_.Mode(), MusicMode::NotOpen);
    }
}

TEST_F(MusicPlayerTest, AMidiPieceEndsWhereItsMusicEnds) {
    player_.Open(first_);
    player_.SetNotify(true);
    player_.Play();
    ASSERT_TRUE(notified_.wait(kEndWithinMilliseconds)) << "no end within the piece's length";
    ASSERT_EQ(notified_.count(), 1);
    EXPECT_TRUE(notified_.at(0).at(0).toBool()) << "not reported as a normal end";
    EXPECT_EQ(player_.Mode(), MusicMode::Stopped);
}

TEST_F(MusicPlayerTest, ARiffMidiPiecePlays) {
    player_.Open(folder_.Write("05.rmi", test::RiffMidi(ShortPiece(72))));
    player_.SetNotify(true);
    player_.Play();
    ASSERT_TRUE(notified_.wait(kEndWithinMilliseconds));
    EXPECT_TRUE(notified_.at(0).at(0).toBool());
}

// The level's handler of the notification: plays the piece again while the
// level runs, as long as it ended by itself.
TEST_F(MusicPlayerTest, RepeatsAfterANormalEndWhileTheLevelRuns) {
    int gauge = 0;
    int repeats = 0;
    QObject::connect(&player_, &MusicPlayer::Notify, [&](bool endedNormally) {
        if (endedNormally && gauge < 20) {
            ++repeats;
            player_.SetNotify(true);
            player_.Play();
        }
    });
    player_.Open(first_);
    player_.SetNotify(true);
    player_.Play();
    ASSERT_TRUE(notified_.wait(kEndWithinMilliseconds));
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(player_.Mode(), MusicMode::Playing) << "not started again";

    gauge = 20; // the level is complete: the end of this playback is final
    ASSERT_TRUE(notified_.wait(kEndWithinMilliseconds));
    EXPECT_EQ(repeats, 1);
    EXPECT_EQ(player_.Mode(), MusicMode::Stopped);
}

TEST_F(MusicPlayerTest, PlayWithoutNotifyReportsNothing) {
    player_.Open(first_);
    player_.Play();
    WaitForTheEndUnhandled();
    QTest::qWait(100);
    EXPECT_EQ(notified_.count(), 0);
}

TEST_F(MusicPlayerTest, CloseCutsOffAndReportsAnAbnormalEndOnce) {
    player_.Open(first_);
    player_.SetNotify(true);
    player_.Play();
    player_.Close();
    EXPECT_EQ(player_.Mode(), MusicMode::NotOpen);
    ASSERT_TRUE(notified_.wait(200));
    EXPECT_FALSE(notified_.at(0).at(0).toBool());
    QTest::qWait(800); // past the piece's own end
    EXPECT_EQ(notified_.count(), 1);
}

TEST_F(MusicPlayerTest, OpeningAnotherPieceSilencesTheReportOfTheReplacedOne) {
    player_.Open(first_);
    player_.SetNotify(true);
    player_.Play();
    QTest::qWait(100);
    player_.Open(second_);
    player_.SetNotify(true);
    player_.Play();
    ASSERT_TRUE(notified_.wait(kEndWithinMilliseconds));
    QTest::qWait(100);
    ASSERT_EQ(notified_.count(), 1) << "the replaced piece reported too";
    EXPECT_TRUE(notified_.at(0).at(0).toBool());
}

// The first piece ends by itself and its report is on its way when the next
// piece starts: the report must not count for the new piece.
TEST_F(MusicPlayerTest, ALateEndOfAReplacedPieceIsIgnored) {
    player_.Open(first_);
    player_.SetNotify(true);
    player_.Play();
    WaitForTheEndUnhandled();
    player_.Open(second_);
    player_.SetNotify(true);
    player_.Play();
    QTest::qWait(200);
    EXPECT_EQ(notified_.count(), 0);
    EXPECT_EQ(player_.Mode(), MusicMode::Playing);
}

} // namespace
} // namespace zandrel::sound
