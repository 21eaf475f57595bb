/*
 * Supplies the fixed table of pieces that the composer works from, built once and shared by
 * reference. Each row is plain data: a title, a key given as tonic pitch class and minor flag, a
 * tempo, instruments, patterns and chord degrees. A piece's place in the list is also its number,
 * so reordering the rows renumbers the pieces.
 */
#include "MusicStyles.h"

namespace zandrel::resgen {

namespace {

// General MIDI program numbers, counted from 0.
enum Program {
    // The enum is unscoped, so these values convert to the int program fields of a style without a
    // cast.
    kAcousticGrand = 0,
    kElectricPiano = 4,
    kVibraphone = 11,
    kMarimba = 12,
    kNylonGuitar = 24,
    kCleanGuitar = 27,
    kAcousticBass = 32,
    kFingerBass = 33,
    kPickBass = 34,
    kFretlessBass = 35,
    kSynthBass = 38,
    kPizzicato = 45,
    kStrings = 48,
    kClarinet = 71,
    kFlute = 73,
    kPanFlute = 75,
    kSquareLead = 80,
    kWarmPad = 89,
};

} // namespace

const std::vector<MusicStyle>& MusicStyles()
{
    // Filled on the first call and kept until the program ends, so references into it stay valid.
    // Chord degrees count from 0: with tonic 7 (G major), degree 4 is the chord on D.
    static const std::vector<MusicStyle> styles = {
        {"Meadow", {7, false}, 108, 4, kFlute, kNylonGuitar, kAcousticBass, ChordPattern::Arpeggio,
         BassPattern::RootFifth, DrumKit::Soft, {0, 4, 5, 3, 0, 4, 3, 0}, {5, 3, 0, 4, 5, 3, 1, 4},
         "AABA", 67, 0.45, 11},
        {"Moonlight", {9, true}, 80, 4, kVibraphone, kStrings, kFretlessBass, ChordPattern::Pad,
         BassPattern::RootFifth, DrumKit::Brushes, {0, 5, 2, 6, 0, 5, 3, 4},
         {3, 0, 5, 2, 3, 0, 5, 4}, "AABA", 69, 0.3, 22},
        {"Workshop", {2, false}, 120, 4, kMarimba, kElectricPiano, kFingerBass,
         ChordPattern::Comping, BassPattern::Walking, DrumKit::Pop, {0, 5, 1, 4, 0, 5, 1, 4},
         {3, 4, 2, 5, 1, 4, 0, 4}, "AABAA", 66, 0.65, 33},
        {"Carousel", {5, false}, 126, 3, kClarinet, kAcousticGrand, kPizzicato,
         ChordPattern::Waltz, BassPattern::Waltz, DrumKit::Waltz, {0, 3, 4, 0, 0, 3, 4, 0},
         {5, 1, 4, 0, 5, 1, 4, 4}, "AABABA", 65, 0.5, 44},
        {"Caverns", {4, true}, 92, 4, kPanFlute, kWarmPad, kSynthBass, ChordPattern::Pad,
         BassPattern::Pulse, DrumKit::Shaker, {0, 3, 6, 2, 5, 3, 4, 0}, {5, 6, 0, 0, 5, 6, 4, 4},
         "AABA", 64, 0.35, 55},
        {"Skyline", {10, false}, 132, 4, kSquareLead, kCleanGuitar, kPickBass, ChordPattern::Pulse,
         BassPattern::Syncopated, DrumKit::Rock, {0, 3, 5, 4, 0, 3, 5, 4},
         {3, 4, 2, 5, 3, 4, 0, 4}, "AABABA", 70, 0.6, 66},
    };
    return styles;
}

} // namespace zandrel::resgen
