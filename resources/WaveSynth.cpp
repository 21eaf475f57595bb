/*
 * Mixes tones and filtered noise into a mono buffer of doubles and encodes it as a 16-bit WAV. A
 * SoundTrack keeps the length its constructor gives it; each Add sums onto what is there, AddRoom
 * echoes what has been added so far, and Finish comes last because it fades the ends and sets the
 * loudness. Levels may pass 1 in between, since Finish rescales them before EncodeWav16 clips.
 */
#include "resources/WaveSynth.h"

#include "resources/DeterministicRandom.h"
#include "resources/RoomTail.h"
#include "fileio/FileIO.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandrel::resgen {

namespace {

constexpr double kFadeIn = 0.002;
constexpr double kFadeOut = 0.010;
constexpr double kRelease = 0.006; // every tone and noise ends with a short ramp

std::size_t SampleIndex(double seconds) {
    // Rounds to the nearest sample, so 0.002 s at 44.1 kHz gives 88; negative times count as zero.
    return static_cast<std::size_t>(std::max(0.0, seconds) * kSampleRate + 0.5);
}

// Level of a sound `t` seconds into its `length`: attack ramp, exponential
// decay, release ramp.
double Envelope(double t, double length, double attack, double decay) {
    double level = attack > 0.0 ? std::min(1.0, t / attack) : 1.0;
    // A decay of zero holds the full level until the release.
    if (decay > 0.0 && t > attack) {
        level *= std::exp(-(t - attack) / decay);
    }
    const double remaining = length - t;
    if (remaining < kRelease) {
        level *= std::max(0.0, remaining / kRelease);
    }
    return level;
}

double Glide(double from, double to, double progress) {
    // Moves by equal ratios in equal times, as the ear hears pitch: from 400 to 100 the halfway
    // value is 200. A target of zero means no glide.
    return to > 0.0 ? from * std::pow(to / from, progress) : from;
}

void PutLittleEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

SoundTrack::SoundTrack(double seconds) : samples_(SampleIndex(seconds), 0.0) {}

void SoundTrack::Add(const Tone& tone) {
    const std::size_t first = SampleIndex(tone.start);
    const std::size_t count = SampleIndex(tone.length);
    double phase = 0.0;
    // Whatever would run past the end of the track is dropped.
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        double frequency = Glide(tone.frequency, tone.endFrequency, t / tone.length);
        if (tone.vibratoDepth > 0.0) {
            frequency *=
                1.0 + tone.vibratoDepth * std::sin(2.0 * std::numbers::pi * tone.vibratoRate * t);
        }
        // The phase is accumulated rather than computed from `t`, so a changing frequency bends
        // the wave without jumps that would click.
        phase += 2.0 * std::numbers::pi * frequency / kSampleRate;
        double value = 0.0;
        for (std::size_t h = 0; h < tone.partials.size(); ++h) {
            // Partials above the Nyquist frequency would fold back as noise.
            if (frequency * static_cast<double>(h + 1) < kSampleRate / 2.2) {
                value += tone.partials[h] * std::sin(phase * static_cast<double>(h + 1));
            }
        }
        samples_[first + i] +=
            tone.gain * value * Envelope(t, tone.length, tone.attack, tone.decay);
    }
}

void SoundTrack::Add(const Noise& noise) {
    DeterministicRandom random(noise.seed);
    const std::size_t first = SampleIndex(noise.start);
    const std::size_t count = SampleIndex(noise.length);
    // A state-variable band-pass filter shapes white noise into a hiss or a rumble.
    double low = 0.0;
    double band = 0.0;
    // `resonance` must not be zero; a higher value damps less and narrows the band.
    const double damping = 1.0 / noise.resonance;
    for (std::size_t i = 0; i < count && first + i < samples_.size(); ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double cutoff = Glide(noise.cutoff, noise.endCutoff, t / noise.length);
        // The cap at a sixth of the sample rate holds the tuning to at most 2 sin(pi/6) = 1, as
        // this kind of filter becomes unstable when tuned too high.
        const double tuning =
            2.0 * std::sin(std::numbers::pi * std::min(cutoff, kSampleRate / 6.0) / kSampleRate);
        const double input = random.Between(-1.0, 1.0);
        // The order matters: `low` takes the previous sample's `band`, `high` the new `low`, and
        // `band` the new `high`.
        low += tuning * band;
        const double high = input - low - damping * band;
        band += tuning * high;
        samples_[first + i] +=
            noise.gain * band * Envelope(t, noise.length, noise.attack, noise.decay);
    }
}

void SoundTrack::AddRoom(double seconds, double wet) {
    // The track does not grow, so echoes are cut off at its end; leave room for them in the
    // length.
    AddRoomTail(samples_, seconds, wet);
}

void SoundTrack::Finish(double peakDecibels) {
    const std::size_t fadeIn = SampleIndex(kFadeIn);
    const std::size_t fadeOut = SampleIndex(kFadeOut);
    for (std::size_t i = 0; i < samples_.size(); ++i) {
        double gain = 1.0;
        if (i < fadeIn) {
            gain = static_cast<double>(i) / static_cast<double>(fadeIn);
        }
        const std::size_t fromEnd = samples_.size() - 1 - i;
        if (fromEnd < fadeOut) {
            // The smaller gain wins where the fades overlap in a very short track. The last sample
            // has `fromEnd` 0 and so ends in silence.
            gain = std::min(gain, static_cast<double>(fromEnd) / static_cast<double>(fadeOut));
        }
        samples_[i] *= gain;
    }
    // Measured after the fades, which may have lowered the loudest sample.
    double peak = 0.0;
    for (double sample : samples_) {
        peak = std::max(peak, std::abs(sample));
    }
    // A silent track stays silent instead of dividing by zero. Otherwise 5 dB puts the peak at
    // about 0.56 of full scale.
    if (peak > 0.0) {
        const double scale = std::pow(10.0, -peakDecibels / 20.0) / peak;
        for (double& sample : samples_) {
            sample *= scale;
        }
    }
}

std::vector<std::uint8_t> EncodeWav16(const std::vector<double>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * 2);
    std::vector<std::uint8_t> out;
    out.reserve(44 + dataBytes);
    auto tag = [&out](const char* text) {
        for (int i = 0; i < 4; ++i) {
            out.push_back(static_cast<std::uint8_t>(text[i]));
        }
    };
    tag("RIFF");
    // The RIFF size leaves out its own 8 leading bytes, hence 36 and not 44.
    PutLittleEndian(out, 36 + dataBytes, 4);
    tag("WAVE");
    tag("fmt ");
    PutLittleEndian(out, 16, 4);
    PutLittleEndian(out, 1, 2); // PCM
    PutLittleEndian(out, 1, 2); // mono
    PutLittleEndian(out, kSampleRate, 4);
    // Bytes per second, then bytes per sample frame and bits per sample; all three must change
    // together with the format.
    PutLittleEndian(out, kSampleRate * 2, 4);
    PutLittleEndian(out, 2, 2);
    PutLittleEndian(out, 16, 2);
    tag("data");
    PutLittleEndian(out, dataBytes, 4);
    for (double sample : samples) {
        const long value = std::lround(std::clamp(sample, -1.0, 1.0) * 32767.0);
        // Only the low two bytes are written, which keeps the two's complement form: -1.0 becomes
        // -32767, stored as 01 80.
        PutLittleEndian(out, static_cast<std::uint32_t>(static_cast<std::int16_t>(value)), 2);
    }
    return out;
}

void WriteWav16(const SoundTrack& track, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeWav16(track.Samples());
    WriteFileAtomically(path, bytes.data(), bytes.size());
}

} // namespace zandrel::resgen
