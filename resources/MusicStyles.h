#pragma once
// The character of each of the game's music pieces: key, tempo, metre,
// General MIDI instruments, chord progressions, form and accompaniment.

#include "resources/MusicTheory.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::resgen {

enum class ChordPattern { Pad, Arpeggio, Comping, Waltz, Pulse };
enum class BassPattern { RootFifth, Walking, Waltz, Pulse, Syncopated };
enum class DrumKit { Soft, Brushes, Pop, Waltz, Shaker, Rock };

struct MusicStyle {
    std::string title;
    Key key;
    int tempo;       // quarter notes a minute
    int beatsPerBar; // 3 or 4 quarter-note beats
    int melodyProgram;
    int chordProgram;
    int bassProgram;
    ChordPattern chords;
    BassPattern bass;
    DrumKit drums;
    std::array<int, 8> progressionA; // chord root as scale degree 0 to 6, one a bar
    std::array<int, 8> progressionB;
    std::string form;   // eight-bar sections, e.g. "AABA"
    int melodyLow;      // lowest melody pitch; the melody spans about an octave and a half
    double liveliness;  // 0 long notes ... 1 busy
    std::uint64_t seed; // fixes the melody
};

// The six pieces, 01.mid to 06.mid.
const std::vector<MusicStyle>& MusicStyles();

} // namespace zandrel::resgen
