#pragma once
// Standard MIDI files (format 1) for the game's music: one track of tempo and
// metre, then one track per instrument.

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::resgen {

inline constexpr int kTicksPerQuarter = 480;

class MidiTrack {
public:
    explicit MidiTrack(const std::string& name);

    void Tempo(std::uint32_t tick, int beatsPerMinute);
    void TimeSignature(std::uint32_t tick, int beatsPerBar);
    // `sharpsOrFlats`: positive for sharps, negative for flats.
    void KeySignature(std::uint32_t tick, int sharpsOrFlats, bool minor);
    void Program(std::uint32_t tick, int channel, int program);
    void Controller(std::uint32_t tick, int channel, int controller, int value);
    void Note(std::uint32_t tick, std::uint32_t length, int channel, int pitch, int velocity);
    // The track's end; a piece's length is the end of its longest track.
    void End(std::uint32_t tick);

    // The chunk "MTrk" with its events in time order.
    std::vector<std::uint8_t> Encode() const;

private:
    struct Event {
        std::uint32_t tick;
        int order; // at the same tick: note-offs first, then the rest, the end last
        std::vector<std::uint8_t> bytes;
    };
    void Add(std::uint32_t tick, int order, std::vector<std::uint8_t> bytes);

    std::vector<Event> events_;
};

std::vector<std::uint8_t> EncodeMidiFile(const std::vector<MidiTrack>& tracks);

void WriteMidiFile(const std::vector<MidiTrack>& tracks, const std::string& path);

} // namespace zandrel::resgen
