#pragma once
// MIDI pieces as the music player needs them: the standard MIDI data, also
// out of a RIFF MIDI (.rmi) file, which the synthesiser does not read itself,
// and the playing time, read from the events. The synthesiser lets the last
// notes ring and then waits before it reports the end; the music player uses
// the playing time to end a piece where its music ends.

#include <QByteArray>

#include <optional>

namespace zandrel::sound {

// The standard MIDI data of a .mid file, or the one inside a RIFF MIDI file;
// empty for a file of another kind.
QByteArray StandardMidiData(const QByteArray& file);

// Seconds from the start to the end of the longest track of standard MIDI
// data, following the piece's tempo changes; nothing for data that is not
// well-formed.
std::optional<double> MidiLengthSeconds(const QByteArray& standardMidi);

} // namespace zandrel::sound
