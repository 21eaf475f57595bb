#pragma once
// The character of each of the game's music pieces: key, tempo, metre,
// General MIDI instruments, chord progressions, form, the shape of the
// melody's phrases, how the A and B sections are arranged and how the
// texture changes from section to section.

#include "resources/MusicTheory.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::resgen {

enum class ChordPattern { Pad, Arpeggio, Comping, Waltz, Pulse, Offbeat, Broken };
enum class BassPattern { RootFifth, Walking, Waltz, Pulse, Syncopated, Drone, Octaves };
enum class DrumKit { Soft, Brushes, Pop, Waltz, Shaker, Rock, Reggae, Dance, Folk, Ballad };
// Where a phrase has its high point: the melody's register follows this line.
enum class Contour { Arch, Rise, Fall, Valley, Wave };

// How one kind of section is played.
struct Arrangement {
    std::array<int, 8> progression; // chord root as scale degree 0 to 6, one a bar
    ChordPattern chords;
    BassPattern bass;
    Contour contour;
    int dynamics; // velocity offset of the whole section, e.g. -8 softer, +8 louder
};

// Channel volumes (0 to 127), set by ear for the General MIDI bank: the
// melody leads over chords and bass whatever its instrument's own loudness.
struct Mix {
    int melody;
    int chords;
    int bass;
    int drums;
    int counter;
};

struct MusicStyle {
    std::string title;
    Key key;
    int tempo;       // quarter notes a minute
    int beatsPerBar; // 3 or 4 quarter-note beats
    int melodyProgram;
    int chordProgram;
    int bassProgram;
    DrumKit drums;
    Arrangement a;
    Arrangement b;
    std::string form; // eight-bar sections, e.g. "AABA"
    // One letter a section, how full it sounds: 'q' quiet, without drums but
    // for the fill that brings them in; 'f' full; 'c' full with a
    // counter-melody; 'b' full, with a break where the band stops after the
    // downbeat of the seventh bar and the melody goes on alone; 'p' the peak,
    // the counter-melody and everyone louder.
    std::string textures;
    int counterProgram; // the instrument of the counter-melody
    int melodyLow;      // lowest melody pitch; the melody spans about an octave and a half
    double liveliness;  // 0 long notes ... 1 busy
    std::uint64_t seed; // fixes the melody
    Mix mix;
};

// The pieces, 01.mid, 02.mid, ... in order.
const std::vector<MusicStyle>& MusicStyles();

} // namespace zandrel::resgen
