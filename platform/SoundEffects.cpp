/*
 * Plays sound effects one at a time on a single mixer channel. Each file is decoded on its first
 * use and kept by path, and the beep tone is kept the same way. What is kept belongs to one
 * opening of the device, so both are checked against the current opening before they are looked
 * up.
 */
#include "platform/SoundEffects.h"

#include "platform/AudioLibrary.h"
#include "platform/EventLoop.h"
#include "platform/ToneWave.h"

#include <QFile>
#include <QFileInfo>

#include <chrono>
#include <thread>

namespace zandrel::platform {

namespace {

constexpr double kBeepFrequency = 880;
constexpr int kBeepMilliseconds = 150;
constexpr auto kWaitPollInterval = std::chrono::milliseconds(5);

} // namespace

void SoundEffects::FreeChunk::operator()(Mix_Chunk* chunk) const {
    Audio().Mix_FreeChunk(chunk);
}

SoundEffects::SoundEffects(AudioDevice& device) : device_(device) {}

SoundEffects::~SoundEffects() {
    if (device_.IsOpen())
        Audio().Mix_HaltChannel(AudioDevice::kEffectChannel);
}

void SoundEffects::Play(const QString& path, bool wait) {
    // A missing file or a folder beeps, and returns at once even with `wait`; a file that exists
    // but cannot be decoded stays silent.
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
    // Blocks the calling thread, looking every 5 ms until the channel falls silent.
    while (wait && Audio().Mix_Playing(AudioDevice::kEffectChannel))
        std::this_thread::sleep_for(kWaitPollInterval);
}

bool SoundEffects::Playing() {
    return device_.IsOpen() && Audio().Mix_Playing(AudioDevice::kEffectChannel) != 0;
}

// The cache keeps ownership of the chunk. A failed decoding is not stored, so the next call tries
// the file again.
Mix_Chunk* SoundEffects::Decoded(const QString& path) {
    ForgetDecodedForEarlierOpening();
    if (const auto known = decoded_.find(path); known != decoded_.end())
        return known->second.get();
    const AudioLibrary& audio = Audio();
    Chunk chunk(
        audio.Mix_LoadWAV_RW(audio.SDL_RWFromFile(QFile::encodeName(path).constData(), "rb"), 1));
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
    ForgetDecodedForEarlierOpening();
    if (!beep_) {
        const QByteArray wave = ToneWave(kBeepFrequency, kBeepMilliseconds);
        const AudioLibrary& audio = Audio();
        // The mixer decodes into its own buffer, so `wave` may go at the end of this block.
        beep_.reset(
            audio.Mix_LoadWAV_RW(audio.SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1));
    }
    if (beep_)
        StartOnEffectChannel(beep_.get());
}

// A reopened device may mix in another format than the sounds were decoded for.
void SoundEffects::ForgetDecodedForEarlierOpening() {
    if (decodedFor_ == device_.Openings())
        return;
    decoded_.clear();
    beep_.reset();
    decodedFor_ = device_.Openings();
}

// A fixed channel: the effect still sounding there stops.
void SoundEffects::StartOnEffectChannel(Mix_Chunk* chunk) {
    // 0 means no repeats, -1 no time limit: the chunk plays once to its end.
    Audio().Mix_PlayChannelTimed(AudioDevice::kEffectChannel, chunk, 0, -1);
}

} // namespace zandrel::platform
