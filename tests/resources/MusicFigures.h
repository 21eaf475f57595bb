#pragma once
// Figures of a piece of music read from its MIDI file, for what a listener
// hears: whether the melody stands above and louder than its accompaniment,
// whether the bass holds the chords' roots, how the loudness moves, how the
// sections differ and how the end leads back into the start, how the tune
// moves and comes back, and how the texture changes from section to section.

#include "tests/resources/ResourceReaders.h"

#include <optional>
#include <vector>

namespace zandrel::test {

// The channels the game's pieces give their parts.
inline constexpr int kMelodyChannel = 0;
inline constexpr int kChordChannel = 1;
inline constexpr int kBassChannel = 2;
inline constexpr int kCounterChannel = 3;
inline constexpr int kDrumChannel = 9;

// The root (pitch class) of a triad given as pitch classes, if they form one.
std::optional<int> TriadRoot(std::vector<int> pitchClasses);

struct MusicFigures {
    int bars = 0;
    double melodyAboveChords = 0.0;  // share of melody notes above every chord note sounding
    double melodyOverChordsDb = 0.0; // mean level of the melody over that of the chords
    int rootedDownbeats = 0;         // bars whose bass holds the chord's root at the downbeat
    int chordBars = 0;               // bars with a recognisable triad
    int strayMiddleBeats = 0;        // third beats of four where the bass is neither root nor fifth
    double melodyDynamicRange = 0.0; // spread of the bars' mean melody velocities
    double chordDynamicRange = 0.0;
    double accentLift = 0.0;        // mean strong-beat velocity over the others' in the melody
    bool heldChords = false;        // some chord lasts most of a bar
    int drumBarPatterns = 0;        // distinct drum bars
    int sectionArrangements = 0;    // distinct (chord rhythm, drum groove) of eight-bar sections
    int sectionRhythms = 0;         // distinct melody rhythms of eight-bar sections
    std::vector<int> highPointBars; // where each section's melody peaks, bar 0 to 7
    int lastChordStepToFirst = 0;   // semitones from the last bar's root up to the first's
    int lastMelodyStepToFirst = 0;  // the melody's last note to its first
    double melodyRestAtEnd = 0.0;   // beats of silence in the melody before the repeat
    bool soundsPastEnd = false;     // a note still sounds at the loop point
    double stepShare = 0.0;         // melody moves of one or two semitones
    double leapShare = 0.0;         // melody moves of a fourth or more
    double motifReturns = 0.0;      // share of bars 1-6 of a section whose motif (rhythm and
                                    // up/down shape) comes back in another of those bars
    int sectionTextures = 0; // distinct textures: drums or not, counter-melody or not, a break
    double sectionLevelSpread = 0.0; // loudest section's level over the quietest's, dB
};

MusicFigures MeasureMusic(const MidiSummary& piece);

} // namespace zandrel::test
