#include "sound/WaveDecoding.h"

#include <QtEndian>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <optional>
#include <vector>

namespace zandrel::sound {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;
constexpr int kMaxChannels = 8;
// Rates outside these are no sound file's: a file of a few frames a second
// would be stretched to a wild size at the mixer's rate.
constexpr int kMinRate = 4000;
constexpr int kMaxRate = 384000;

// The file's bytes, read from the front, little-endian; every read checks
// that the bytes are there.
class Reader {
public:
    explicit Reader(const QByteArray& bytes) : bytes_(bytes) {}
    bool Has(qsizetype count) const { return count >= 0 && bytes_.size() - position_ >= count; }
    qsizetype Position() const { return position_; }
    void Skip(qsizetype count) { position_ = std::min(bytes_.size(), position_ + count); }
    bool Tag(const char (&tag)[5]) {
        if (!Has(4) || std::memcmp(bytes_.constData() + position_, tag, 4) != 0)
            return false;
        position_ += 4;
        return true;
    }
    template <typename Number> Number Read() {
        const Number value = qFromLittleEndian<Number>(bytes_.constData() + position_);
        position_ += qsizetype(sizeof(Number));
        return value;
    }

private:
    const QByteArray& bytes_;
    qsizetype position_ = 0;
};

struct Format {
    bool floating = false;
    int channels = 0;
    int rate = 0;
    int bytesPerSample = 0;
    int blockAlign = 0;
};

std::optional<Format> ReadFormat(Reader& chunk, std::uint32_t size) {
    if (size < 16 || !chunk.Has(16))
        return std::nullopt;
    std::uint16_t tag = chunk.Read<std::uint16_t>();
    Format format;
    format.channels = chunk.Read<std::uint16_t>();
    format.rate = int(std::min<std::uint32_t>(chunk.Read<std::uint32_t>(), kMaxRate + 1));
    chunk.Skip(4); // bytes a second
    format.blockAlign = chunk.Read<std::uint16_t>();
    const int bits = chunk.Read<std::uint16_t>();
    if (tag == kExtensible) {
        // cbSize, valid bits, channel mask, then the sub-format's GUID,
        // whose first two bytes are the plain format's tag.
        if (size < 40 || !chunk.Has(10))
            return std::nullopt;
        chunk.Skip(8);
        tag = chunk.Read<std::uint16_t>();
    }
    format.floating = tag == kFloat;
    format.bytesPerSample = bits / 8;
    const bool pcmSize = bits % 8 == 0 && format.bytesPerSample >= 1 && format.bytesPerSample <= 4;
    const bool floatSize = bits == 32 || bits == 64;
    if ((tag != kPcm && tag != kFloat) || (tag == kPcm ? !pcmSize : !floatSize))
        return std::nullopt;
    if (format.channels < 1 || format.channels > kMaxChannels || format.rate < kMinRate || format.rate > kMaxRate ||
        format.blockAlign != format.channels * format.bytesPerSample)
        return std::nullopt;
    return format;
}

// One sample in full scale -1..1.
float SampleAt(const char* at, const Format& format) {
    if (format.floating) {
        if (format.bytesPerSample == 8)
            return float(qFromLittleEndian<double>(at));
        return qFromLittleEndian<float>(at);
    }
    switch (format.bytesPerSample) {
    case 1:
        return (float(static_cast<unsigned char>(*at)) - 128.0f) / 128.0f;
    case 2:
        return float(qFromLittleEndian<std::int16_t>(at)) / 32768.0f;
    case 3: {
        const auto* bytes = reinterpret_cast<const unsigned char*>(at);
        std::int32_t value = bytes[0] | (bytes[1] << 8) | (bytes[2] << 16);
        if (value & 0x800000)
            value -= 0x1000000;
        return float(value) / 8388608.0f;
    }
    default:
        return float(qFromLittleEndian<std::int32_t>(at)) / 2147483648.0f;
    }
}

// 16-bit samples come back exactly as they were.
std::int16_t ToSixteenBits(float sample) {
    if (!std::isfinite(sample))
        return 0;
    return static_cast<std::int16_t>(std::lround(std::clamp(sample * 32768.0f, -32768.0f, 32767.0f)));
}

// The file's frames in full scale, interleaved: mono as it is, the first
// two of more channels as stereo.
std::vector<float> FramesOf(const char* data, qsizetype frames, const Format& format, int channels) {
    std::vector<float> samples(std::size_t(frames) * std::size_t(channels));
    for (qsizetype frame = 0; frame < frames; ++frame) {
        const char* at = data + frame * format.blockAlign;
        for (int side = 0; side < channels; ++side)
            samples[std::size_t(frame) * std::size_t(channels) + std::size_t(side)] =
                SampleAt(at + side * format.bytesPerSample, format);
    }
    return samples;
}

// Linear interpolation to the mixer's rate; the game's own files are made at
// that rate already and are copied as they are.
std::vector<std::int16_t> Resampled(const std::vector<float>& samples, int channels, int rate) {
    const std::size_t width = std::size_t(channels);
    const std::size_t frames = samples.size() / width;
    if (rate == AudioMixer::kSampleRate) {
        std::vector<std::int16_t> out(samples.size());
        std::transform(samples.begin(), samples.end(), out.begin(), ToSixteenBits);
        return out;
    }
    const auto outFrames = std::size_t(double(frames) * AudioMixer::kSampleRate / rate);
    std::vector<std::int16_t> out(outFrames * width);
    const double step = double(rate) / AudioMixer::kSampleRate;
    for (std::size_t i = 0; i < outFrames; ++i) {
        const double position = double(i) * step;
        const auto before = std::min(std::size_t(position), frames - 1);
        const std::size_t after = std::min(before + 1, frames - 1);
        const auto weight = float(position - double(before));
        for (std::size_t side = 0; side < width; ++side)
            out[i * width + side] = ToSixteenBits(samples[before * width + side] * (1 - weight) +
                                                  samples[after * width + side] * weight);
    }
    return out;
}

} // namespace

AudioMixer::Sound DecodeWave(const QByteArray& wave) {
    Reader file(wave);
    if (!file.Tag("RIFF") || !file.Has(4))
        return nullptr;
    file.Skip(4); // the RIFF size; the chunks say what is there
    if (!file.Tag("WAVE"))
        return nullptr;
    std::optional<Format> format;
    while (file.Has(8)) {
        const bool isFormat = file.Tag("fmt ");
        const bool isData = !isFormat && file.Tag("data");
        if (!isFormat && !isData)
            file.Skip(4);
        const std::uint32_t size = file.Read<std::uint32_t>();
        if (isFormat) {
            Reader chunk(wave);
            chunk.Skip(file.Position());
            format = ReadFormat(chunk, size);
            if (!format)
                return nullptr;
        } else if (isData) {
            if (!format)
                return nullptr;
            // A file cut short plays what it holds.
            const qsizetype available = std::min<qsizetype>(size, wave.size() - file.Position());
            const qsizetype frames = available / format->blockAlign;
            if (frames == 0)
                return nullptr;
            const int channels = std::min(format->channels, AudioMixer::kChannels);
            const std::vector<float> samples =
                FramesOf(wave.constData() + file.Position(), frames, *format, channels);
            std::vector<std::int16_t> resampled = Resampled(samples, channels, format->rate);
            if (resampled.empty()) // fewer frames than one at the mixer's rate
                return nullptr;
            return std::make_shared<const AudioMixer::EffectSamples>(
                AudioMixer::EffectSamples{std::move(resampled), channels});
        }
        file.Skip(qsizetype(size) + (size & 1)); // chunks are padded to even sizes
    }
    return nullptr;
}

} // namespace zandrel::sound
