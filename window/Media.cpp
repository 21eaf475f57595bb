// Sound effects, the level's music and its background picture. The Sound
// option is the game's master switch: with it off the game is silent, the
// music included.

#include "platform/EventLoop.h"
#include "platform/JpegImage.h"
#include "platform/MediaLists.h"
#include "platform/PictureFit.h"
#include "platform/SystemBeep.h"
#include "window/UFormMain.h"

#include <QApplication>
#include <QFileInfo>
#include <QLabel>
#include <QPixmap>

#include <algorithm>
#include <chrono>

namespace zandrel {

namespace {

// The hourglass while a piece of music opens, restored on every way out.
class WaitCursor {
public:
    WaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~WaitCursor() { QApplication::restoreOverrideCursor(); }
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

// How often the device is looked at while something may sound, and how long
// after the end of the effect sounding.
constexpr std::chrono::milliseconds kSilenceLook{1000};
constexpr std::chrono::milliseconds kEffectEndMargin{50};

// The start-up and exit sounds are heard once a run: they are not kept
// decoded once played.
sound::SoundEffects::Reuse ReuseOf(Sound sound) {
    return sound == Sound::Startup || sound == Sound::Exit ? sound::SoundEffects::Reuse::Once
                                                           : sound::SoundEffects::Reuse::Again;
}

} // namespace

// Each effect of the rules has its file in the resource folder.
static_assert(static_cast<int>(Sound::TrickyChange) + 1 == resfolder::SoundCount);

void TFormMain::PlaySnd(Sound sound, bool wait) {
    if (!IsOptionOn(Option::Sound))
        return;
    effects_.Play(SoundFiles.value(static_cast<int>(sound)), wait, ReuseOf(sound));
    LookForSilenceLater();
}

void TFormMain::Beep() {
    if (IsOptionOn(Option::Sound))
        platform::SystemBeep();
}

void TFormMain::ShowBackground() {
    if (!game_.Playing() || !IsOptionOn(Option::Background))
        return;
    const QString path = platform::FileForLevel(BackgroundFiles, game_.State().Level);
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        ImgGame_->hide();
        return;
    }
    const QImage picture = platform::DecodeJpegFile(path);
    // Scaled to fit the square without distortion, centred, sharp on dense screens.
    const qreal density = devicePixelRatioF();
    const QRect fitted = platform::FitCentred(picture.size(), ImgGame_->size());
    QPixmap shown = QPixmap::fromImage(
        picture.scaled(fitted.size() * density, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    shown.setDevicePixelRatio(density);
    ImgGame_->setPixmap(shown);
    ImgGame_->show();
}

void TFormMain::PlayMusic() {
    if (!IsOptionOn(Option::Sound) || !IsOptionOn(Option::Music))
        return;
    const QString path = platform::FileForLevel(MusicFiles, game_.State().Level);
    if (path.isEmpty() || !QFileInfo(path).isFile())
        return;
    WaitCursor hourglass;
    music_.SetRepeating(game_.GaugeProgress() < GaugeMax);
    music_.Open(path);
    music_.SetNotify(true);
    music_.Play();
    LookForSilenceLater();
}

// At the latest a second from now, and as soon as the effect sounding ends.
void TFormMain::LookForSilenceLater() {
    auto look = kSilenceLook;
    if (effects_.Playing())
        look = std::min(effects_.Remaining() + kEffectEndMargin, kSilenceLook);
    audioRest_.start(look);
}

// Between games, once nothing sounds, the device goes back to the desktop:
// a waiting program spends no processor time mixing silence (nor trying a
// server that went away) and holds no connection, and the next sound opens
// it again. So an effect between games, the start-up sound too, lets go of
// it as soon as it has played. During a game it stays open, so a click
// sounds at once. Resting never waits: the device's own thread lets go of
// the output.
void TFormMain::RestSilentAudio() {
    if (!audio_.Wanted())
        return;
    if (game_.Playing() || effects_.Playing() || !music_.Quiet()) {
        LookForSilenceLater();
        return;
    }
    music_.Close(); // a piece that played to its end
    audio_.Rest();
}

void TFormMain::LetExitSoundEnd() {
    constexpr auto kGrace = std::chrono::milliseconds(250);
    constexpr int kLookInterval = 10;
    const auto remaining = effects_.Remaining();
    if (remaining.count() == 0)
        return;
    const auto deadline = std::chrono::steady_clock::now() + remaining + kGrace;
    QEventLoop playing;
    QTimer look;
    connect(&look, &QTimer::timeout, &playing, [&] {
        if (!effects_.Playing() || std::chrono::steady_clock::now() >= deadline)
            playing.quit();
    });
    look.start(kLookInterval);
    exitSoundLoop_ = &playing;
    playing.exec();
    exitSoundLoop_ = nullptr;
}

void TFormMain::StopMusic() {
    const sound::MusicMode mode = music_.Mode();
    if (mode == sound::MusicMode::Playing || mode == sound::MusicMode::Open)
        music_.Close();
}

void TFormMain::MediaPlayer1Notify(bool endedNormally) {
    // The level's music repeats for as long as the level runs.
    if (endedNormally && game_.GaugeProgress() < GaugeMax) {
        music_.SetNotify(true);
        music_.Play();
    }
}

void TFormMain::ActMusicExecute() {
    if (IsOptionOn(Option::Music) && game_.Playing())
        PlayMusic();
    else
        StopMusic();
}

void TFormMain::ActBackgroundExecute() {
    if (IsOptionOn(Option::Background))
        ShowBackground();
    else
        ImgGame_->hide();
    UpdateControls();
}

void TFormMain::ActSoundExecute() {
    if (IsOptionOn(Option::Sound) && IsOptionOn(Option::Music) && game_.Playing())
        PlayMusic();
    else if (!IsOptionOn(Option::Sound))
        StopMusic();
}

} // namespace zandrel
