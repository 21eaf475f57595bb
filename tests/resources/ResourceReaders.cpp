/*
 * Parses bitmap, wave and MIDI files into plain structs, working from byte offsets alone. Each
 * reader loads the whole file into a ByteReader, whose accessors check the bounds before they
 * touch a byte, so a truncated file ends in std::runtime_error. The signature is checked first;
 * after that the file's own stated sizes and offsets lead the way. ReadMidi gathers the tempo
 * changes of all tracks and turns ticks into seconds only once the last track is read.
 */
#include "tests/resources/ResourceReaders.h"

#include "fileio/FileIO.h"

#include <algorithm>
#include <map>
#include <stdexcept>

namespace zandrel::test {

namespace {

// Owns the file's bytes. Bitmap and wave files store numbers low byte first and use Little, MIDI
// files high byte first and use Big. Values build up in 32 bits, so size may be at most 4.
class ByteReader {
public:
    explicit ByteReader(std::vector<unsigned char> bytes) : bytes_(std::move(bytes)) {}

    std::uint32_t Little(std::size_t at, int size) const {
        Need(at, size);
        std::uint32_t value = 0;
        for (int i = size - 1; i >= 0; --i) {
            value = value << 8 | bytes_[at + static_cast<std::size_t>(i)];
        }
        return value;
    }

    std::uint32_t Big(std::size_t at, int size) const {
        Need(at, size);
        std::uint32_t value = 0;
        for (int i = 0; i < size; ++i) {
            value = value << 8 | bytes_[at + static_cast<std::size_t>(i)];
        }
        return value;
    }

    std::string Text(std::size_t at, int size) const {
        Need(at, size);
        return std::string(bytes_.begin() + static_cast<long>(at),
                           bytes_.begin() + static_cast<long>(at) + size);
    }

    unsigned char Byte(std::size_t at) const {
        Need(at, 1);
        return bytes_[at];
    }

    std::size_t Size() const { return bytes_.size(); }

private:
    void Need(std::size_t at, int size) const {
        if (at + static_cast<std::size_t>(size) > bytes_.size()) {
            throw std::runtime_error("file ends too early");
        }
    }

    std::vector<unsigned char> bytes_;
};

} // namespace

Bitmap ReadBitmap(const std::string& path) {
    const ByteReader file(ReadWholeFile(path));
    if (file.Text(0, 2) != "BM" || file.Little(2, 4) != file.Size()) {
        throw std::runtime_error(path + ": not a bitmap file of its stated size");
    }
    const std::uint32_t pixelOffset = file.Little(10, 4);
    if (file.Little(14, 4) != 40) {
        throw std::runtime_error(path + ": no BITMAPINFOHEADER");
    }
    Bitmap bitmap;
    bitmap.width = static_cast<int>(file.Little(18, 4));
    bitmap.height = static_cast<int>(file.Little(22, 4));
    bitmap.bitsPerPixel = static_cast<int>(file.Little(28, 2));
    bitmap.compression = file.Little(30, 4);
    if (bitmap.bitsPerPixel != 24 || bitmap.width <= 0 || bitmap.height <= 0) {
        return bitmap; // the header is for the test to judge; no pixels to read
    }
    // Rows are padded to a multiple of four bytes: width 5 needs 15 bytes, and (15 + 3) / 4 * 4
    // gives 16.
    const std::size_t rowSize = (static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4 * 4;
    bitmap.pixels.resize(static_cast<std::size_t>(bitmap.width * bitmap.height));
    for (int y = 0; y < bitmap.height; ++y) {
        // Rows are stored bottom-up.
        const std::size_t row =
            pixelOffset + rowSize * static_cast<std::size_t>(bitmap.height - 1 - y);
        for (int x = 0; x < bitmap.width; ++x) {
            // A pixel is stored as blue, green, red, so a little-endian read of three bytes gives
            // 0xRRGGBB.
            bitmap.pixels[static_cast<std::size_t>(y * bitmap.width + x)] =
                file.Little(row + static_cast<std::size_t>(x) * 3, 3);
        }
    }
    return bitmap;
}

Wave ReadWave(const std::string& path) {
    const ByteReader file(ReadWholeFile(path));
    // The RIFF size leaves out the eight bytes of the tag and the size itself.
    if (file.Text(0, 4) != "RIFF" || file.Text(8, 4) != "WAVE" ||
        file.Little(4, 4) + 8 != file.Size()) {
        throw std::runtime_error(path + ": not a RIFF wave file of its stated size");
    }
    Wave wave;
    bool haveFormat = false;
    // Chunks start after the 12-byte RIFF header. Unknown ones are stepped over, and a file
    // without a data chunk yields no samples.
    for (std::size_t chunk = 12; chunk + 8 <= file.Size();) {
        const std::string id = file.Text(chunk, 4);
        const std::uint32_t size = file.Little(chunk + 4, 4);
        if (id == "fmt ") {
            wave.format = static_cast<int>(file.Little(chunk + 8, 2));
            wave.channels = static_cast<int>(file.Little(chunk + 10, 2));
            wave.sampleRate = static_cast<int>(file.Little(chunk + 12, 4));
            wave.bitsPerSample = static_cast<int>(file.Little(chunk + 22, 2));
            haveFormat = true;
        } else if (id == "data") {
            if (!haveFormat || wave.bitsPerSample != 16) {
                throw std::runtime_error(path + ": data before a 16-bit format chunk");
            }
            for (std::size_t at = chunk + 8; at < chunk + 8 + size; at += 2) {
                // The cast restores the sign: 0xFFFE becomes -2.
                wave.samples.push_back(static_cast<std::int16_t>(file.Little(at, 2)));
            }
        }
        // Chunks start at even offsets, and the pad byte is not part of the size: size 5 moves on
        // by 8 + 5 + 1 = 14.
        chunk += 8 + size + (size & 1);
    }
    return wave;
}

MidiSummary ReadMidi(const std::string& path) {
    const ByteReader file(ReadWholeFile(path));
    if (file.Text(0, 4) != "MThd" || file.Big(4, 4) != 6) {
        throw std::runtime_error(path + ": no MIDI header");
    }
    MidiSummary summary;
    summary.format = static_cast<int>(file.Big(8, 2));
    summary.trackCount = static_cast<int>(file.Big(10, 2));
    const std::uint32_t division = file.Big(12, 2);
    if (division == 0 || (division & 0x8000) != 0) {
        throw std::runtime_error(path + ": time division is not in ticks a quarter");
    }

    // Shared by all tracks, as a tempo change in one governs the others too. The entry at tick 0
    // is the format's default of 120 beats a minute, which holds until a change replaces or
    // follows it.
    std::map<std::uint32_t, std::uint32_t> tempoMap{{0, 500000}}; // tick -> microseconds a quarter
    std::uint32_t lastTick = 0;
    bool haveMetre = false;
    std::size_t at = 14;
    for (int track = 0; track < summary.trackCount; ++track) {
        if (file.Text(at, 4) != "MTrk") {
            throw std::runtime_error(path + ": missing track chunk");
        }
        const std::size_t end = at + 8 + file.Big(at + 4, 4);
        at += 8;
        std::uint32_t tick = 0;
        unsigned char status = 0;
        bool ended = false;
        // Starts empty for each track, so a note still without its note-off at the track's end
        // does not reach notes.
        std::map<std::pair<int, int>, MidiNote> sounding; // by channel and pitch
        // Seven bits a byte, high bits first, with the top bit set on all but the last: 0x81 0x48
        // gives 1 << 7 | 0x48 = 200. Moves at past the bytes it reads.
        auto variableLength = [&] {
            std::uint32_t value = 0;
            unsigned char byte = 0;
            do {
                byte = file.Byte(at++);
                value = value << 7 | (byte & 0x7F);
            } while ((byte & 0x80) != 0);
            return value;
        };
        while (at < end) {
            tick += variableLength();
            // A byte below 0x80 is already data: the event reuses the last channel status, and at
            // stays put so that the byte is read below.
            if ((file.Byte(at) & 0x80) != 0) {
                status = file.Byte(at++);
            } else if (status == 0) {
                throw std::runtime_error(path + ": running status without a status");
            }
            if (status == 0xFF) {
                const unsigned char type = file.Byte(at++);
                const std::uint32_t length = variableLength();
                if (type == 0x51) {
                    tempoMap[tick] = file.Big(at, 3);
                    summary.tempos.push_back(static_cast<int>(60'000'000 / file.Big(at, 3)));
                } else if (type == 0x58 && !haveMetre) {
                    summary.beatsPerBar = file.Byte(at);
                    haveMetre = true;
                }
                ended = type == 0x2F;
                at += length;
                // Meta and system exclusive events cancel running status.
                status = 0;
            } else if (status == 0xF0 || status == 0xF7) {
                // variableLength first moves at past the length bytes, then += skips the payload.
                at += variableLength();
                status = 0;
            } else {
                const int kind = status & 0xF0;
                const int channel = status & 0x0F;
                const unsigned char first = file.Byte(at++);
                // Program change (0xC0) and channel pressure (0xD0) carry one data byte, the other
                // channel messages two; reading the wrong count would misalign the events that
                // follow.
                if (kind == 0xC0) {
                    summary.programs.push_back(first);
                } else if (kind != 0xD0) {
                    const unsigned char second = file.Byte(at++);
                    if (kind == 0x90 && second > 0 &&
                        std::find(summary.noteChannels.begin(), summary.noteChannels.end(),
                                  channel) == summary.noteChannels.end()) {
                        summary.noteChannels.push_back(channel);
                    }
                    const std::pair<int, int> voice{channel, first};
                    if (kind == 0x90 && second > 0) {
                        if (sounding.contains(voice)) {
                            ++summary.restruckNotes; // its note-off will cut the new one short
                        }
                        // A restruck note overwrites the earlier one, which therefore does not get
                        // into notes.
                        sounding[voice] = {channel, first, second, tick, tick};
                    } else if ((kind == 0x80 || kind == 0x90) && sounding.contains(voice)) {
                        // A note-on with velocity 0 ends the note just as a note-off does.
                        sounding[voice].end = tick;
                        summary.notes.push_back(sounding[voice]);
                        sounding.erase(voice);
                    } else if (kind == 0xB0 && first == 7) {
                        summary.volumes[static_cast<std::size_t>(channel)] = second;
                    } else if (kind == 0xB0 && first == 11) {
                        ++summary.expressionChanges[static_cast<std::size_t>(channel)];
                    }
                }
            }
        }
        if (!ended || at != end) {
            throw std::runtime_error(path + ": a track does not close with its end event");
        }
        lastTick = std::max(lastTick, tick);
    }

    // Adds up the stretches between tempo changes, each at the tempo in force before the change.
    // With 480 ticks a quarter, 250000 set at tick 960 and an end at 1920, that is 960 * 500000 /
    // 480 = 1000000, then 960 * 250000 / 480 = 500000, so 1.5 seconds.
    double micros = 0.0;
    std::uint32_t previousTick = 0;
    std::uint32_t tempo = 500000;
    for (const auto& [tick, microsPerQuarter] : tempoMap) {
        if (tick > lastTick) {
            break;
        }
        micros += static_cast<double>(tick - previousTick) * tempo / division;
        previousTick = tick;
        tempo = microsPerQuarter;
    }
    micros += static_cast<double>(lastTick - previousTick) * tempo / division;
    summary.seconds = micros / 1e6;
    summary.ticksPerQuarter = static_cast<int>(division);
    summary.endTick = lastTick;
    return summary;
}

} // namespace zandrel::test
