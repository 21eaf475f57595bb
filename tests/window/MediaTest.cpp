/*
 * Checks a form's background music, picture and sound device during and between games. The fixture
 * writes one small piece and one picture to the faces folder and switches both sound options on,
 * so tests start from known media and settings. They then drive the form through its actions,
 * StartGame and GiveUp, and read the result from the player's mode, the picture label and the
 * device. State that may change later is polled with WaitFor under a time limit; the rest must
 * hold as soon as the call returns.
 */
#include "tests/window/FormFixture.h"
#include "tests/sound/MidiFixtures.h"
#include "dialogs/UDlgNewHighScore.h"
#include "sound/ToneWave.h"

#include <QDialog>
#include <QElapsedTimer>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTest>

namespace zandrel::test {
namespace {

using sound::MusicMode;

// A level's media: one short piece of music and one blue picture.
class MediaTest : public FormTest {
protected:
    void PrepareResources() override {
        QFile music(faces_.Folder() + "01.mid");
        ASSERT_TRUE(music.open(QIODevice::WriteOnly));
        // Keep the piece short: ThePieceRepeatsWhileTheLevelRuns waits at most 3 seconds for its
        // first end.
        music.write(MidiFile({MidiTrack().Note(0, 60, 240).Note(0, 64, 240).End(0)}));
        music.close();
        // Four by three, so fitted to a width of 328 it becomes 328 * 48 / 64 = 246 high, the size
        // the first test expects.
        QImage picture(64, 48, QImage::Format_RGB888);
        picture.fill(QColor(20, 40, 200));
        ASSERT_TRUE(picture.save(faces_.Folder() + "01.jpg", "JPG", 95));
    }
    void SetUp() override {
        FormTest::SetUp();
        // setChecked gives a fixed starting state whatever the form's defaults, which the tests
        // rely on when they flip these options with trigger().
        form_->ActSound->setChecked(true);
        form_->ActMusic->setChecked(true);
    }
    MusicMode Mode() { return form_->MediaPlayer1().Mode(); }
    bool BackgroundShown() const {
        return form_->BackgroundImage()->isVisible() &&
               !form_->BackgroundImage()->pixmap().isNull();
    }
};

TEST_F(MediaTest, ALevelStartShowsItsPictureAndPlaysItsMusic) {
    EXPECT_EQ(form_->MusicFiles.size(), 1);
    EXPECT_EQ(form_->BackgroundFiles.size(), 1);
    StartGame();
    EXPECT_TRUE(BackgroundShown());
    // The image is measured in device pixels, so its middle comes from its own size, not from 328
    // by 246.
    const QImage shown = form_->BackgroundImage()->pixmap().toImage();
    const QColor middle = shown.pixelColor(shown.width() / 2, shown.height() / 2);
    // JPEG is lossy and scaling blends pixels, so the colour (20, 40, 200) is checked by bounds,
    // not for equality.
    EXPECT_LT(middle.red(), 60);
    EXPECT_GT(middle.blue(), 150);
    // 64 by 48 scaled to the 328 square: full width, centred height.
    EXPECT_EQ(form_->BackgroundImage()->pixmap().deviceIndependentSize().toSize(), QSize(328, 246));
    EXPECT_EQ(Mode(), MusicMode::Playing);
}

// Music off stops the music; Sound off, the master switch, silences it too.
TEST_F(MediaTest, MusicAndSoundOptionsStopAndRestartTheMusicDuringAGame) {
    StartGame();
    // The second trigger turns the option on again, so each one is tested with the other on.
    for (QAction* option : {form_->ActMusic, form_->ActSound}) {
        option->trigger();
        EXPECT_NE(Mode(), MusicMode::Playing) << option->text().toStdString();
        option->trigger();
        EXPECT_EQ(Mode(), MusicMode::Playing) << option->text().toStdString();
    }
}

TEST_F(MediaTest, NothingPlaysOrShowsOutsideAGame) {
    // Off and on again: the option ends checked, leaving the lack of a game as the reason for
    // silence.
    form_->ActMusic->trigger();
    form_->ActMusic->trigger();
    EXPECT_NE(Mode(), MusicMode::Playing);
    form_->ActBackground->trigger();
    form_->ActBackground->trigger();
    EXPECT_FALSE(BackgroundShown());
}

TEST_F(MediaTest, BackgroundOptionHidesAtOnce) {
    StartGame();
    form_->ActBackground->trigger();
    EXPECT_FALSE(form_->BackgroundImage()->isVisible());
    form_->ActBackground->trigger();
    EXPECT_TRUE(BackgroundShown());
}

TEST_F(MediaTest, ThePieceRepeatsWhileTheLevelRuns) {
    StartGame();
    int ends = 0;
    QObject::connect(&form_->MediaPlayer1(), &sound::MusicPlayer::Notify, form_.get(),
                     [&ends](bool endedNormally) { ends += endedNormally ? 1 : 0; });
    // Only ends reported with true are counted, so a Notify carrying false can't satisfy the wait.
    EXPECT_TRUE(WaitFor([&] { return ends >= 1; }, 3000));
    EXPECT_EQ(Mode(), MusicMode::Playing) << "played again from its beginning";
}

TEST_F(MediaTest, GameOverStopsTheMusic) {
    StartGame();
    // The answer is queued before GiveUp, since a modal dialog opened inside that call would block
    // until closed.
    script_->PushDialog([](QDialog& dialog) { dialog.accept(); });
    form_->LiveGame().GiveUp();
    EXPECT_NE(Mode(), MusicMode::Playing);
    EXPECT_FALSE(form_->BackgroundImage()->isVisible());
}

TEST_F(MediaTest, TheSoundDeviceRestsBetweenGamesAndOpensForTheNext) {
    sound::AudioDevice& device = form_->SoundDevice();
    StartGame();
    ASSERT_TRUE(WaitFor([&device] { return device.Ready(); }, 3000));
    // qWait keeps the event loop running, so timers can fire meanwhile; a plain sleep would hold
    // them back.
    QTest::qWait(1300); // past the check for silence
    EXPECT_TRUE(device.Ready()) << "closed during a game";
    script_->PushDialog([](QDialog& dialog) { dialog.accept(); });
    form_->LiveGame().GiveUp();
    EXPECT_TRUE(WaitFor([&device] { return !device.Ready() && !device.Wanted(); }, 3000))
        << "still open with no game and nothing sounding";
    StartGame();
    // The request must stand once StartGame returns, while the opening itself may take time and is
    // polled.
    EXPECT_TRUE(device.Wanted());
    EXPECT_TRUE(WaitFor([&device] { return device.Ready(); }, 3000));
    EXPECT_EQ(Mode(), MusicMode::Playing);
}

// Between games the device goes back to the desktop as soon as the effect
// sounding has played (the start-up sound too), not up to a second later.
TEST_F(MediaTest, TheSoundDeviceRestsAsSoonAsTheEffectBetweenGamesHasPlayed) {
    sound::AudioDevice& device = form_->SoundDevice();
    QFile wave(faces_.Folder() + "01.wav");
    ASSERT_TRUE(wave.open(QIODevice::WriteOnly));
    wave.write(sound::ToneWave(440, 300));
    // Closing flushes the buffered bytes, so the whole wave is on disk before the sound is played.
    wave.close();
    ASSERT_TRUE(device.WantAndWait(std::chrono::seconds(5)));
    form_->PlaySnd(Sound::Startup, false);
    ASSERT_TRUE(WaitFor([&device] { return !device.Mixer().EffectPlaying(); }, 3000));
    // Started only after the effect has ended, so its length doesn't count towards the 500 ms.
    QElapsedTimer sinceEnd;
    sinceEnd.start();
    EXPECT_TRUE(WaitFor([&device] { return !device.Wanted(); }, 3000));
    EXPECT_LT(sinceEnd.elapsed(), 500) << "the device stayed open after the sound";
}

// Refusing an empty name beeps audibly: the effects' tone, not the X bell.
TEST_F(MediaTest, TheSystemBeepSoundsThroughTheSoundDevice) {
    ASSERT_TRUE(form_->SoundDevice().WantAndWait(std::chrono::seconds(5)));
    bool beeped = false;
    script_->PushDialog([&](QDialog& dialog) {
        dialog.findChild<QPushButton*>("BtnOK")->click();
        // Read straight after click(), which runs its handlers before returning, while the short
        // beep is still sounding.
        beeped = form_->SoundDevice().Mixer().EffectPlaying();
        // A refused name leaves the dialog open, so it is rejected here to let AskHighScoreName
        // return.
        dialog.reject();
    });
    AskHighScoreName(1, form_.get());
    EXPECT_TRUE(beeped);
}

} // namespace
} // namespace zandrel::test
