/*
 * Builds WAV files in memory and checks what DecodeWave makes of them: 16-bit samples at the
 * mixer's rate, or null for input it cannot play. A WaveFile describes the format and data, Make
 * and its wrappers vary it, and Bytes lays out the chunks. Decoded reads the result back as left
 * and right values, so mono and stereo sounds compare the same way.
 */
#include "sound/WaveDecoding.h"

#include <QtEndian>

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::sound {
namespace {

// Writes the number low byte first on any machine, as RIFF wants it. Callers spell out Number
// because it sets the field's width: channels * bits / 8 is an int and would otherwise take four
// bytes.
template <typename Number> void Append(QByteArray& bytes, Number value) {
    char little[sizeof(Number)];
    qToLittleEndian(value, little);
    bytes.append(little, sizeof(Number));
}

// A WAV file's format chunk (plain or extensible) and its data.
struct WaveFile {
    std::uint16_t tag = 1;
    std::uint16_t channels = 1;
    std::uint32_t rate = AudioMixer::kSampleRate;
    std::uint16_t bits = 16;
    bool extensible = false;
    QByteArray data;
    std::uint32_t dataSize = 0; // 0: the data's own size

    QByteArray Bytes() const {
        QByteArray format;
        Append<std::uint16_t>(format, extensible ? 0xFFFE : tag);
        Append<std::uint16_t>(format, channels);
        Append<std::uint32_t>(format, rate);
        Append<std::uint32_t>(format, rate * channels * bits / 8);
        Append<std::uint16_t>(format, std::uint16_t(channels * bits / 8));
        Append<std::uint16_t>(format, bits);
        if (extensible) {
            // The bytes still to come in this chunk: 2 + 4 + 2 + 14.
            Append<std::uint16_t>(format, 22);
            Append<std::uint16_t>(format, bits);
            Append<std::uint32_t>(format, 0);
            // The real tag opens the sub-format, as its usual place holds 0xFFFE.
            Append<std::uint16_t>(format, tag);
            format.append(14, '\0'); // the rest of the sub-format's GUID
        }
        QByteArray wave("RIFF");
        Append<std::uint32_t>(wave, 0); // readers go by the chunks
        wave.append("WAVE");
        wave.append("LIST");           // a chunk of another kind, odd-sized, is skipped
        // Says 3 while four bytes follow, because chunks are padded to an even length. A reader
        // that stepped on by 3 would start one byte early and not find the format chunk.
        Append<std::uint32_t>(wave, 3);
        wave.append("abc\0", 4);
        wave.append("fmt ");
        Append<std::uint32_t>(wave, std::uint32_t(format.size()));
        wave.append(format);
        wave.append("data");
        Append<std::uint32_t>(wave, dataSize != 0 ? dataSize : std::uint32_t(data.size()));
        wave.append(data);
        return wave;
    }
};

template <typename Number> QByteArray Samples(std::initializer_list<Number> values) {
    QByteArray bytes;
    for (const Number value : values)
        Append<Number>(bytes, value);
    return bytes;
}

// Takes the three low bytes, which come first in memory here. The sign survives: -0x800000 is
// stored as 00 00 80 FF, and 00 00 80 is the lowest 24-bit value.
QByteArray Samples24(std::initializer_list<std::int32_t> values) {
    QByteArray bytes;
    for (const std::int32_t value : values)
        bytes.append(reinterpret_cast<const char*>(&value), 3); // little-endian machines
    return bytes;
}

// The decoded sound as the mixer plays it: stereo, mono on both sides.
std::vector<std::int16_t> Decoded(const WaveFile& file) {
    // Null gives an empty list, as the loop tests sound before asking for its frames.
    const AudioMixer::Sound sound = DecodeWave(file.Bytes());
    std::vector<std::int16_t> stereo;
    for (std::size_t frame = 0; sound && frame < sound->Frames(); ++frame)
        for (int side = 0; side < AudioMixer::kChannels; ++side)
            stereo.push_back(sound->At(frame, side));
    return stereo;
}

struct Readable {
    std::string name;
    WaveFile file;
    std::vector<std::int16_t> stereo;
};

class WaveDecodingTest : public testing::TestWithParam<Readable> {};

TEST_P(WaveDecodingTest, GivesStereoSixteenBitsAtTheMixersRate) {
    ASSERT_NE(DecodeWave(GetParam().file.Bytes()), nullptr);
    EXPECT_EQ(Decoded(GetParam().file), GetParam().stereo);
}

WaveFile Make(std::uint16_t tag, std::uint16_t channels, std::uint16_t bits, QByteArray data) {
    WaveFile file;
    file.tag = tag;
    file.channels = channels;
    file.bits = bits;
    file.data = std::move(data);
    return file;
}

WaveFile Extensible(WaveFile file) {
    file.extensible = true;
    return file;
}

// Claims 400 bytes more than the data holds, as in a file that was cut off: 404 for the two
// samples of its case, which expects both of them back.
WaveFile CutShort(WaveFile file) {
    file.dataSize = std::uint32_t(file.data.size()) + 400;
    return file;
}

// Expected values are the samples scaled to 16 bits. An 8-bit sample is unsigned around 128, so
// 255 gives (255 - 128) * 256 = 32512; 24 bits lose the low byte, 0x400000 becoming 0x4000 =
// 16384; a float of 0.5 gives 0.5 * 32768 = 16384, while -2.0 is out of range and is held at
// -32768.
INSTANTIATE_TEST_SUITE_P(
    Formats, WaveDecodingTest,
    testing::Values(
        // The game's own files: 16-bit mono, every sample as it was.
        Readable{"mono16", Make(1, 1, 16, Samples<std::int16_t>({-32768, -1, 0, 12345, 32767})),
                 {-32768, -32768, -1, -1, 0, 0, 12345, 12345, 32767, 32767}},
        Readable{"stereo16", Make(1, 2, 16, Samples<std::int16_t>({1, -2, 300, -400})), {1, -2, 300, -400}},
        Readable{"unsigned8", Make(1, 1, 8, QByteArray("\x00\x80\xff", 3)),
                 {-32768, -32768, 0, 0, 32512, 32512}},
        Readable{"signed24", Make(1, 1, 24, Samples24({0x400000, -0x800000})), {16384, 16384, -32768, -32768}},
        Readable{"signed32", Make(1, 1, 32, Samples<std::int32_t>({0x40000000})), {16384, 16384}},
        Readable{"float32", Make(3, 1, 32, Samples<float>({0.5f, -2.0f})), {16384, 16384, -32768, -32768}},
        Readable{"float64", Make(3, 1, 64, Samples<double>({-0.25})), {-8192, -8192}},
        // Of more channels, the first two.
        Readable{"fourChannels", Make(1, 4, 16, Samples<std::int16_t>({10, 20, 30, 40})), {10, 20}},
        Readable{"extensible", Extensible(Make(1, 2, 16, Samples<std::int16_t>({5, 6}))), {5, 6}},
        Readable{"cutShort", CutShort(Make(1, 1, 16, Samples<std::int16_t>({7, 8}))), {7, 7, 8, 8}}),
    [](const testing::TestParamInfo<Readable>& info) { return info.param.name; });

// A mono file is kept as mono, half the memory of stereo; of more channels
// the first two are kept.
TEST(WaveDecodingChannelsTest, AMonoFileStaysMono) {
    struct Case {
        std::uint16_t fileChannels;
        int kept;
    };
    // 8 bytes per channel make four 16-bit frames whatever the channel count, so 4, 8 and 8
    // samples are expected.
    for (const Case& c : {Case{1, 1}, Case{2, 2}, Case{4, 2}}) {
        const AudioMixer::Sound sound =
            DecodeWave(Make(1, c.fileChannels, 16, QByteArray(8 * c.fileChannels, '\1')).Bytes());
        ASSERT_NE(sound, nullptr) << c.fileChannels;
        EXPECT_EQ(sound->channels, c.kept) << c.fileChannels;
        EXPECT_EQ(sound->samples.size(), 4u * std::size_t(c.kept)) << c.fileChannels;
    }
}

// Another rate is interpolated to the mixer's: half the rate, twice the
// frames, the new ones half-way between their neighbours.
TEST(WaveDecodingRateTest, AnotherRateIsInterpolated) {
    WaveFile file = Make(1, 1, 16, Samples<std::int16_t>({0, 1000, 2000, 3000}));
    file.rate = AudioMixer::kSampleRate / 2;
    const std::vector<std::int16_t> stereo = Decoded(file);
    ASSERT_EQ(stereo.size(), 16u);
    // Output frame f lies at f / 2 in the input: frame 3 falls between 1000 and 2000 and gives
    // 1500. The loop ends at frame 6, because frame 7 would lie at 3.5, past the last input
    // sample.
    for (std::size_t frame = 0; frame < 7; ++frame) {
        EXPECT_EQ(stereo[frame * 2], std::int16_t(frame * 500)) << "frame " << frame;
        EXPECT_EQ(stereo[frame * 2 + 1], stereo[frame * 2]);
    }
}

TEST(WaveDecodingErrorTest, WhatIsNoPlayableWaveGivesNothing) {
    WaveFile adpcm = Make(2, 1, 4, QByteArray(8, '\1'));
    WaveFile noChannels = Make(1, 0, 16, QByteArray(8, '\1'));
    WaveFile noRate = Make(1, 1, 16, QByteArray(8, '\1'));
    noRate.rate = 0;
    WaveFile crawling = Make(1, 1, 16, QByteArray(8, '\1')); // stretched 441-fold
    crawling.rate = 100;
    WaveFile tooShortToResample = Make(1, 1, 16, QByteArray(2, '\1')); // no frame at 44.1 kHz
    // One frame times 44100 / 96000 is about 0.46, which leaves no whole frame.
    tooShortToResample.rate = 96000;
    WaveFile oddBits = Make(1, 1, 12, QByteArray(8, '\1'));
    WaveFile noFrames = Make(1, 2, 16, QByteArray(2, '\1'));
    QByteArray dataFirst = Make(1, 1, 16, QByteArray(8, '\1')).Bytes();
    // The new name is as long as the old, so the sizes still fit and the chunk can be stepped over
    // like LIST.
    dataFirst.replace("fmt ", 4, "junk", 4); // the format chunk is missing
    for (const QByteArray& bytes :
         {QByteArray(), QByteArray("RIFF"), QByteArray("RIFX\0\0\0\0WAVE", 12), QByteArray("RIFF\0\0\0\0AVI ", 12),
          adpcm.Bytes(), noChannels.Bytes(), noRate.Bytes(), crawling.Bytes(), tooShortToResample.Bytes(), oddBits.Bytes(), noFrames.Bytes(), dataFirst})
        EXPECT_EQ(DecodeWave(bytes), nullptr) << bytes.left(48).toHex().toStdString();
}

} // namespace
} // namespace zandrel::sound
