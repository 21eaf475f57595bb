#pragma once
// The game's sound effects: WAV files played one at a time on the effects
// channel, so a new effect cuts off the one still sounding.

#include "platform/AudioDevice.h"

#include <QString>

#include <map>
#include <memory>

struct Mix_Chunk;

namespace zandrel::platform {

class SoundEffects {
public:
    // The device must outlive the effects.
    explicit SoundEffects(AudioDevice& device);
    ~SoundEffects();
    SoundEffects(const SoundEffects&) = delete;
    SoundEffects& operator=(const SoundEffects&) = delete;

    // Plays the WAV file; with `wait`, returns when it has played to its end
    // (the window handles nothing meanwhile). A missing file gives the beep
    // instead and never waits; a file that is no playable WAV is ignored.
    // Without a sound device nothing sounds but the desktop's beep.
    void Play(const QString& path, bool wait);

    // True while an effect or the beep sounds.
    bool Playing();

    // A short tone on the effects channel; the desktop's bell without a device.
    void Beep();

private:
    struct FreeChunk {
        void operator()(Mix_Chunk* chunk) const;
    };
    using Chunk = std::unique_ptr<Mix_Chunk, FreeChunk>;

    // The decoded file, kept for the next time (the vanish pop plays once per
    // removed item); nullptr when it cannot be decoded.
    Mix_Chunk* Decoded(const QString& path);
    void ForgetDecodedForEarlierOpening();
    void StartOnEffectChannel(Mix_Chunk* chunk);

    AudioDevice& device_;
    std::map<QString, Chunk> decoded_;
    Chunk beep_;
    unsigned decodedFor_ = 0; // the device's opening the sounds above belong to
};

} // namespace zandrel::platform
