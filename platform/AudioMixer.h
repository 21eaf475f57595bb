#pragma once
// The game's mix, pulled by the sound device on its audio thread: one sound
// effect at a time over the level's music, each at its own gain, through the
// soft limiter into 16-bit stereo.
//
// The gains leave headroom: the effects are made to peak at -5 dBFS or
// below and play as made; the music plays 8 dB under its own level (the
// pieces peak at -3 to -7 dBFS at full gain), so it sits under the effects
// and the loudest effect over the loudest passage stays below the soft
// limit's knee.

#include <chrono>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

namespace zandrel::platform {

// What plays the music; the mixer pulls it on the audio thread.
class MusicSource {
public:
    // Writes `frames` frames of interleaved stereo into `out`, already
    // silent, in full scale -1..1.
    virtual void RenderMusic(float* out, int frames) = 0;

protected:
    ~MusicSource() = default;
};

class AudioMixer {
public:
    static constexpr int kSampleRate = 44100;
    static constexpr int kChannels = 2;
    static constexpr float kEffectGain = 1.0f;
    static constexpr float kMusicGain = 0.4f;

    // Interleaved 16-bit stereo at kSampleRate.
    using Sound = std::shared_ptr<const std::vector<std::int16_t>>;

    // Starts the sound from its beginning; the effect still sounding stops.
    void StartEffect(Sound sound);
    bool EffectPlaying() const;
    // How long the effect sounding has still to play.
    std::chrono::milliseconds EffectRemaining() const;
    // The music's source, or nullptr; once this returns, the previous
    // source is no longer called.
    void SetMusic(MusicSource* music);

    // Fills `frames` frames of interleaved 16-bit stereo.
    void Mix(std::int16_t* out, int frames);

private:
    mutable std::mutex lock_;
    Sound effect_;
    std::size_t effectPosition_ = 0; // samples of effect_ already played
    MusicSource* music_ = nullptr;
    std::vector<float> musicBlock_;
};

} // namespace zandrel::platform
