#include "SoundEffects.h"

#include "EventLoop.h"
#include "ToneWave.h"

#include <QFile>
#include <QFileInfo>

#include <SDL_mixer.h>

#include <chrono>
#include <thread>

namespace zandrel::platform {

namespace {

constexpr double kBeepFrequency = 880;
constexpr int kBeepMilliseconds = 150;
constexpr auto kWaitPollInterval = std::chrono::milliseconds(5);

} // namespace

void SoundEffects::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Mix_FreeChunk(chunk);
}

SoundEffects::SoundEffects(AudioDevice& device) : device_(device) {}

SoundEffects::~SoundEffects() {
    if (device_.Available())
        Mix_HaltChannel(AudioDevice::kEffectChannel);
}

void SoundEffects::Play(const QString& path, bool wait) {
    if (!QFileInfo(path).isFile()) {
        Beep();
        return;
    }
    if (!device_.Available())
        return;
    Mix_Chunk* chunk = Decoded(path);
    if (chunk == nullptr)
        return;
    StartOnEffectChannel(chunk);
    while (wait && Mix_Playing(AudioDevice::kEffectChannel))
        std::this_thread::sleep_for(kWaitPollInterval);
}

bool SoundEffects::Playing() {
    return device_.Available() && Mix_Playing(AudioDevice::kEffectChannel) != 0;
}

Mix_Chunk* SoundEffects::Decoded(const QString& path) {
    if (const auto known = decoded_.find(path); known != decoded_.end())
        return known->second.get();
    Chunk chunk(Mix_LoadWAV(QFile::encodeName(path).constData()));
    if (!chunk)
        return nullptr;
    return decoded_.emplace(path, std::move(chunk)).first->second.get();
}

// The desktop's beep is often muted under X; with a sound device the beep is
// a short tone on the effects channel instead.
void SoundEffects::Beep() {
    if (!device_.Available()) {
        platform::Beep();
        return;
    }
    if (!beep_) {
        const QByteArray wave = ToneWave(kBeepFrequency, kBeepMilliseconds);
        beep_.reset(Mix_LoadWAV_RW(SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1));
    }
    if (beep_)
        StartOnEffectChannel(beep_.get());
}

// A fixed channel: the effect still sounding there stops.
void SoundEffects::StartOnEffectChannel(Mix_Chunk* chunk) {
    Mix_PlayChannel(AudioDevice::kEffectChannel, chunk, 0);
}

} // namespace zandrel::platform
