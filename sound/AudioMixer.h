#pragma once
// The game's mix, pulled by the sound device on its audio thread: one sound
// effect at a time over the level's music, each at its own gain, through the
// soft limiter into 16-bit stereo. The music is rendered ahead on a thread
// of its own (MusicAhead), so a pull only mixes what is ready and never
// waits for the synthesiser.
//
// The gains leave headroom: the effects are made to peak at -5 dBFS or
// below and play as made; the music plays 8 dB under its own level (the
// pieces peak at -3 to -7 dBFS at full gain), so it sits under the effects
// and the loudest effect over the loudest passage stays below the soft
// limit's knee.

#include "sound/MusicAhead.h"

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zandrel::sound {

class AudioMixer {
public:
    static constexpr int kSampleRate = MusicAhead::kSampleRate;
    static constexpr int kChannels = SampleRing::kChannels;
    static constexpr float kEffectGain = 1.0f;
    static constexpr float kMusicGain = 0.4f;

    // An effect's 16-bit samples at kSampleRate: mono, as the game's own
    // effects are made (half the memory of stereo), or interleaved stereo.
    struct EffectSamples {
        std::vector<std::int16_t> samples;
        int channels = kChannels; // 1 or 2

        std::size_t Frames() const { return samples.size() / std::size_t(channels); }
        // The sample of `side` (0 left, 1 right) in `frame`: mono on both.
        std::int16_t At(std::size_t frame, int side) const {
            return samples[frame * std::size_t(channels) + std::size_t(side % channels)];
        }
    };
    using Sound = std::shared_ptr<const EffectSamples>;

    // An effect not begun this long after its start is dropped: the device
    // never took it (its server stalled, or no connection came), and one
    // heard later than that no longer belongs to its event. A sink waking
    // from rest may take more than a second for its first block, so an
    // effect waits that long.
    static constexpr auto kEffectFreshness = std::chrono::milliseconds(2000);

    // Starts the sound from its beginning; the effect still sounding stops.
    void StartEffect(Sound sound);
    // The effect sounding, or waiting to begin while it is fresh.
    Sound Effect() const;
    bool EffectPlaying() const { return Effect() != nullptr; }
    // Stops the effect if it is still `which`; a newer one plays on.
    void StopEffect(const Sound& which);
    // How long the effect sounding has still to play.
    std::chrono::milliseconds EffectRemaining() const;

    // The music's source, or nullptr; once this returns, the previous
    // source is no longer called.
    void SetMusic(MusicSource* music) { music_.SetSource(music); }
    // Drops the music rendered ahead: a piece cut off or started is heard so
    // with the next pull.
    void DropMusicLead() { music_.DropLead(); }
    // The music is rendered ahead while the device is open.
    void StartRendering() { music_.Start(); }
    void StopRendering() { music_.Stop(); }
    std::chrono::milliseconds MusicLead() const { return music_.Lead(); }

    // Fills `frames` frames of interleaved 16-bit stereo; never waits for
    // the music.
    void Mix(std::int16_t* out, int frames);

private:
    using Clock = std::chrono::steady_clock;
    // Under effectLock_: whether effect_ has waited too long to begin.
    bool EffectStale() const;

    mutable std::mutex effectLock_; // held only to swap or step the effect
    Sound effect_;
    std::size_t effectPosition_ = 0; // frames of effect_ already played
    Clock::time_point effectStarted_;
    MusicAhead music_;
    std::vector<float> musicBlock_; // the audio thread's own
};

} // namespace zandrel::sound
