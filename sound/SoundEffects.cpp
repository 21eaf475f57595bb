#include "sound/SoundEffects.h"

#include "platform/EventLoop.h"
#include "sound/ToneWave.h"
#include "sound/WaveDecoding.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace zandrel::sound {

namespace {

constexpr double kBeepFrequency = 880;
constexpr int kBeepMilliseconds = 150;
constexpr auto kWaitPollInterval = std::chrono::milliseconds(5);
using Clock = std::chrono::steady_clock;

QByteArray ReadWhole(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

void SoundEffects::Play(const QString& path, bool wait, Reuse reuse) {
    if (!QFileInfo(path).isFile()) {
        Beep();
        return;
    }
    device_.Want();
    if (device_.Silent())
        return;
    AudioMixer::Sound sound = Decoded(path, reuse);
    if (!sound)
        return;
    device_.Mixer().StartEffect(std::move(sound));
    if (wait)
        WaitUntilPlayed();
}

bool SoundEffects::Playing() const {
    return device_.Mixer().EffectPlaying();
}

std::chrono::milliseconds SoundEffects::Remaining() const {
    return device_.Mixer().EffectRemaining();
}

// A stalled server takes nothing, so the effect would never end: the wait
// is bounded by what it still has to play.
void SoundEffects::WaitUntilPlayed() {
    const auto deadline = Clock::now() + Remaining() + kWaitMargin;
    while (Playing() && Clock::now() < deadline)
        std::this_thread::sleep_for(kWaitPollInterval);
}

AudioMixer::Sound SoundEffects::Decoded(const QString& path, Reuse reuse) {
    if (const auto known = decoded_.find(path); known != decoded_.end())
        return known->second;
    AudioMixer::Sound sound = DecodeWave(ReadWhole(path));
    if (sound && reuse == Reuse::Again)
        decoded_.emplace(path, sound);
    return sound;
}

// The desktop's beep is often muted under X; with a sound device the beep is
// a short tone on the effects' way instead.
void SoundEffects::Beep() {
    device_.Want();
    if (device_.Silent()) {
        platform::Beep();
        return;
    }
    if (!beep_)
        beep_ = DecodeWave(ToneWave(kBeepFrequency, kBeepMilliseconds));
    if (beep_)
        device_.Mixer().StartEffect(beep_);
}

} // namespace zandrel::sound
