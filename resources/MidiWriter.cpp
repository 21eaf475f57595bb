/*
 * Turns musical events into the bytes of a standard MIDI file. The track's methods encode their
 * event at once and store it with its tick and a rank, so calls may come in any time order.
 * Encoding sorts a copy of that list, replaces absolute ticks with gaps between events and wraps
 * the result in a chunk. The file encoder joins the chunks behind a header, in the order given.
 */
#include "resources/MidiWriter.h"

#include "fileio/FileIO.h"

#include <algorithm>

namespace zandrel::resgen {

namespace {

// A pitch that ends and restarts on one tick needs its note-off first, or that note-off would
// silence the new note.
enum EventOrder { kNoteOff = 0, kOther = 1, kTrackEnd = 2 };

void PutBigEndian(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

// Seven bits go in a byte, highest group first, and the top bit marks that more follow: 480 is 3 *
// 128 + 96, so it becomes 0x83 0x60. Five groups are enough for 32 bits, and zero still yields one
// byte.
void PutVariableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1) {
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    }
    out.push_back(groups[0]);
}

std::uint8_t Byte(int value) {
    return static_cast<std::uint8_t>(value);
}

std::vector<std::uint8_t> Meta(int type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes{0xFF, Byte(type)};
    PutVariableLength(bytes, static_cast<std::uint32_t>(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

} // namespace

MidiTrack::MidiTrack(const std::string& name) {
    Add(0, kOther, Meta(0x03, std::vector<std::uint8_t>(name.begin(), name.end())));
}

void MidiTrack::Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes) {
    events_.push_back({tick, order, std::move(bytes)});
}

void MidiTrack::Tempo(std::uint32_t tick, int beatsPerMinute) {
    // At 120 beats per minute this gives 500000. The tempo must not be zero, and from 4 upwards
    // the result fits the three bytes written below.
    const auto microsPerQuarter = static_cast<std::uint32_t>(60'000'000 / beatsPerMinute);
    std::vector<std::uint8_t> data;
    PutBigEndian(data, microsPerQuarter, 3);
    Add(tick, kOther, Meta(0x51, data));
}

void MidiTrack::TimeSignature(std::uint32_t tick, int beatsPerBar) {
    // Quarter-note beats, a metronome click per beat, eight 32nds per quarter.
    Add(tick, kOther, Meta(0x58, {Byte(beatsPerBar), 2, 24, 8}));
}

void MidiTrack::KeySignature(std::uint32_t tick, int sharpsOrFlats, bool minor) {
    // A negative count becomes its two's complement byte, so three flats (-3) are stored as 0xFD.
    Add(tick, kOther, Meta(0x59, {Byte(sharpsOrFlats & 0xFF), Byte(minor ? 1 : 0)}));
}

void MidiTrack::Program(std::uint32_t tick, int channel, int program) {
    Add(tick, kOther, {Byte(0xC0 | channel), Byte(program)});
}

void MidiTrack::Controller(std::uint32_t tick, int channel, int controller, int value) {
    Add(tick, kOther, {Byte(0xB0 | channel), Byte(controller), Byte(value)});
}

void MidiTrack::Note(std::uint32_t tick, std::uint32_t length, int channel, int pitch,
                     int velocity) {
    // The velocity stays at 1 or more because a note-on with velocity 0 means note-off in MIDI.
    Add(tick, kOther, {Byte(0x90 | channel), Byte(pitch), Byte(std::clamp(velocity, 1, 127))});
    Add(tick + length, kNoteOff, {Byte(0x80 | channel), Byte(pitch), 64});
}

void MidiTrack::End(std::uint32_t tick) {
    Add(tick, kTrackEnd, Meta(0x2F, {}));
}

std::vector<std::uint8_t> MidiTrack::Encode() const {
    std::vector<Event> sorted = events_;
    // The sort must be stable: events of equal tick and rank keep the order in which they were
    // added, so a later controller setting still wins.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Event& a, const Event& b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<std::uint8_t> body;
    std::uint32_t now = 0;
    for (const Event& event : sorted) {
        // The subtraction is unsigned and relies on the sort: ticks 0, 442 and 480 give gaps of 0,
        // 442 and 38.
        PutVariableLength(body, event.tick - now);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
        now = event.tick;
    }
    std::vector<std::uint8_t> chunk{'M', 'T', 'r', 'k'};
    PutBigEndian(chunk, static_cast<std::uint32_t>(body.size()), 4);
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks) {
    std::vector<std::uint8_t> file{'M', 'T', 'h', 'd'};
    PutBigEndian(file, 6, 4);
    PutBigEndian(file, 1, 2); // format 1: tracks play together
    PutBigEndian(file, static_cast<std::uint32_t>(tracks.size()), 2);
    PutBigEndian(file, kTicksPerQuarter, 2);
    for (const MidiTrack& track : tracks) {
        const std::vector<std::uint8_t> chunk = track.Encode();
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

void WriteMidiFile(const std::vector<MidiTrack>& tracks, const std::string& path) {
    const std::vector<std::uint8_t> bytes = EncodeMidiFile(tracks);
    WriteFileAtomically(path, bytes.data(), bytes.size());
}

} // namespace zandrel::resgen
