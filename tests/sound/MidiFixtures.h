#pragma once
// Small MIDI files made in the tests: one note after another.

#include <QByteArray>

#include <cstdint>
#include <vector>

namespace zandrel::test {

class MidiTrack {
public:
    // A tempo change `delta` ticks after the previous event.
    MidiTrack& Tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter);
    // A note starting `delta` ticks after the previous event and lasting
    // `length` ticks; its end uses running status, as most files do.
    MidiTrack& Note(std::uint32_t delta, int key, std::uint32_t length);
    // The end-of-track marker.
    MidiTrack& End(std::uint32_t delta);
    const QByteArray& Events() const { return events_; }

private:
    void Delta(std::uint32_t ticks);
    QByteArray events_;
};

// A standard MIDI file; format 0 for one track, else 1.
QByteArray MidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter = 480);
// The same data wrapped in a RIFF MIDI (.rmi) file.
QByteArray RiffMidi(const QByteArray& midiFile);

} // namespace zandrel::test
