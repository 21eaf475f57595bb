#pragma once
// A small synthesiser for the game's sound effects: tones with a pitch glide,
// partials and an envelope, and filtered noise, mixed into one mono track and
// written as 16-bit PCM wave files at 44.1 kHz.

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::resgen {

inline constexpr int kSampleRate = 44100;

struct Tone {
    double start = 0.0;        // seconds
    double length = 0.1;       // seconds, release included
    double frequency = 440.0;  // Hz at the start
    double endFrequency = 0.0; // Hz at the end, glided exponentially; 0 keeps `frequency`
    double gain = 1.0;
    double attack = 0.005;             // seconds to full level
    double decay = 0.0;                // exponential time constant in seconds; 0 holds the level
    std::vector<double> partials{1.0}; // amplitudes of harmonics 1, 2, 3, ...
    double vibratoRate = 0.0;          // Hz
    double vibratoDepth = 0.0;         // fraction of the frequency
};

struct Noise {
    double start = 0.0;
    double length = 0.1;
    double cutoff = 1000.0; // band-pass centre in Hz at the start
    double endCutoff = 0.0; // at the end, glided exponentially; 0 keeps `cutoff`
    double resonance = 1.0; // 0.5 broad to 4 narrow
    double gain = 1.0;
    double attack = 0.005;
    double decay = 0.0;
    std::uint64_t seed = 1;
};

class SoundTrack {
public:
    explicit SoundTrack(double seconds);

    void Add(const Tone& tone);
    void Add(const Noise& noise);

    // The track as heard in a small room: a tail dying away by 60 dB in
    // `seconds`, mixed at `wet`. Leave the track that much longer for it.
    void AddRoom(double seconds, double wet);

    // Fades in and out so playback starts and stops without a click, and
    // scales the loudest sample to `peakDecibels` below full scale.
    void Finish(double peakDecibels);

    const std::vector<double>& Samples() const { return samples_; }

private:
    std::vector<double> samples_;
};

// The bytes of a RIFF wave file: PCM, mono, 16 bits, 44.1 kHz.
std::vector<std::uint8_t> EncodeWav16(const std::vector<double>& samples);

void WriteWav16(const SoundTrack& track, const std::string& path);

} // namespace zandrel::resgen
