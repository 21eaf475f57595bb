#pragma once
// The game's music: pieces of one to two minutes that loop, each a melody
// over a chord progression with chords, bass, drums and, in some sections, a
// counter-melody, written as standard MIDI files for the General MIDI
// instruments.

#include "resources/MidiWriter.h"
#include "resources/MusicStyles.h"

#include <string>
#include <vector>

namespace zandrel::resgen {

// The tracks of one piece: tempo and metre first, then melody, chords, bass,
// drums and counter-melody.
std::vector<MidiTrack> ComposePiece(const MusicStyle& style);

// The length of the piece in seconds, up to the end of its last bar.
double PieceSeconds(const MusicStyle& style);

// Writes 01.mid, 02.mid, ... into `folder`.
void WriteMusic(const std::string& folder);

} // namespace zandrel::resgen
