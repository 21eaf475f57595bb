/*
 * Writes a 44-byte WAV header and then the samples into one byte array. The header holds the data
 * size, so the sample count is settled before the first byte goes in.
 */
#include "sound/ToneWave.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>

namespace zandrel::sound {

namespace {

constexpr int kSampleRate = 22050;
constexpr int kFadeSamples = kSampleRate / 200; // 5 ms
constexpr double kLoudness = 0.4 * 32767;

template <typename Number> void Append(QByteArray& bytes, Number value) {
    char little[sizeof(Number)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(Number));
}

} // namespace

QByteArray ToneWave(double frequency, int milliseconds) {
    // A negative length counts as 0 and gives a header with no samples. 10 ms gives 220 samples,
    // 440 bytes.
    const int samples = kSampleRate * std::max(milliseconds, 0) / 1000;
    const auto dataBytes = static_cast<std::uint32_t>(samples * 2);
    QByteArray wave;
    wave.reserve(44 + int(dataBytes));
    wave.append("RIFF");
    // Counts what follows this field: the 44 header bytes less the 8 written by its end, plus the
    // data.
    Append<std::uint32_t>(wave, 36 + dataBytes);
    wave.append("WAVEfmt ");
    Append<std::uint32_t>(wave, 16);              // format chunk size
    Append<std::uint16_t>(wave, 1);               // PCM
    Append<std::uint16_t>(wave, 1);               // mono
    Append<std::uint32_t>(wave, kSampleRate);     // frames a second
    Append<std::uint32_t>(wave, kSampleRate * 2); // bytes a second
    Append<std::uint16_t>(wave, 2);               // bytes a frame
    Append<std::uint16_t>(wave, 16);              // bits a sample
    wave.append("data");
    Append<std::uint32_t>(wave, dataBytes);
    for (int i = 0; i < samples; ++i) {
        // The first and last samples are 0. A tone shorter than both fades stays below full
        // loudness: 5 ms is 110 samples, and its fade peaks at 54/110, about 0.49.
        const double fade =
            std::min({1.0, double(i) / kFadeSamples, double(samples - 1 - i) / kFadeSamples});
        const double value =
            kLoudness * fade * std::sin(2 * std::numbers::pi * frequency * i / kSampleRate);
        Append<std::int16_t>(wave, static_cast<std::int16_t>(std::lround(value)));
    }
    return wave;
}

} // namespace zandrel::sound
