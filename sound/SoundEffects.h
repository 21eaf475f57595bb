#pragma once
// The game's sound effects: WAV files played one at a time, so a new effect
// cuts off the one still sounding.

#include "sound/AudioDevice.h"

#include <QString>

#include <chrono>
#include <map>

namespace zandrel::sound {

class SoundEffects {
public:
    // A wait for an effect ends at the latest this long after it should
    // have played to its end.
    static constexpr auto kWaitMargin = std::chrono::milliseconds(250);

    // The device must outlive the effects.
    explicit SoundEffects(AudioDevice& device) : device_(device) {}

    // Whether an effect is kept decoded for the next time it plays. An
    // effect heard once a run (the start-up sound, 280 KiB decoded) is freed
    // as soon as it has played.
    enum class Reuse { Again, Once };

    // Plays the WAV file; with `wait`, returns when it has played to its end
    // (the window handles nothing meanwhile), at the latest its length and
    // kWaitMargin later. A missing file gives the beep instead and never
    // waits; a file that is no playable WAV is ignored. Without a sound
    // device nothing sounds but the desktop's beep; while the device is
    // still opening the effect waits in the mixer for a moment.
    void Play(const QString& path, bool wait, Reuse reuse = Reuse::Again);

    // True while an effect or the beep sounds, or waits for the device.
    bool Playing() const;
    // How long the effect or beep sounding has still to play.
    std::chrono::milliseconds Remaining() const;
    // Waits until the effect sounding has played to its end, at the latest
    // its remaining length and kWaitMargin from now.
    void WaitUntilPlayed();

    // A short tone on the effects channel; the desktop's bell without a device.
    void Beep();

private:
    // The decoded file, kept for the next time (the vanish pop sounds for
    // every removed item) unless it is heard once a run; nullptr when it
    // cannot be decoded.
    AudioMixer::Sound Decoded(const QString& path, Reuse reuse);

    AudioDevice& device_;
    std::map<QString, AudioMixer::Sound> decoded_;
    AudioMixer::Sound beep_;
};

} // namespace zandrel::sound
