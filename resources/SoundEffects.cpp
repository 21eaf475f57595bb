#include "resources/SoundEffects.h"

#include "resources/NumberedFiles.h"

#include <array>
#include <cmath>
#include <stdexcept>

namespace zandrel::resgen {

namespace {

// Each effect's peak below full scale. The loudest stay well below it, so an
// effect over the music leaves headroom in the mix; the rewards are set
// louder than the warnings, which only need to be noticed.
double PeakDecibels(int number) {
    switch (number) {
    case 9:  // not adjacent
    case 10: // no row
        return 11.0;
    case 7: // select
    case 8: // deselect
    case 4: // game over: bright enough to carry, never louder than a reward
        return 7.0;
    case 1: // startup
        return 6.5;
    default:
        return 5.0;
    }
}

double Hz(int midiNote) {
    return 440.0 * std::pow(2.0, (midiNote - 69) / 12.0);
}

// Timbres as partial amplitudes.
const std::vector<double> kBell{1.0, 0.45, 0.12, 0.2, 0.05, 0.06};
const std::vector<double> kBrass{1.0, 0.7, 0.5, 0.35, 0.22, 0.14, 0.08};
const std::vector<double> kSoft{1.0, 0.25, 0.08};
const std::vector<double> kReed{1.0, 0.1, 0.45, 0.05, 0.25, 0.03, 0.12};
const std::vector<double> kPluck{1.0, 0.3, 0.0, 0.22, 0.0, 0.05};
// Fuller versions for the sounds that must carry on a laptop's small
// speakers, which give little below 1 kHz: their weight lies in the
// harmonics between 1 and 4 kHz.
const std::vector<double> kWarm{1.0, 0.7, 0.5, 0.35, 0.25, 0.15, 0.1};
const std::vector<double> kBrightReed{1.0, 0.3, 0.6, 0.2, 0.45, 0.15, 0.3, 0.1, 0.2};

Tone Note(double start, double length, int midiNote, const std::vector<double>& partials,
          double decay, double gain = 1.0) {
    Tone tone;
    tone.start = start;
    tone.length = length;
    tone.frequency = Hz(midiNote);
    tone.partials = partials;
    tone.decay = decay;
    tone.gain = gain;
    return tone;
}

// A brass note with a slow swell and a little vibrato, for the fanfares.
Tone Horn(double start, double length, int midiNote, double gain = 1.0) {
    Tone tone = Note(start, length, midiNote, kBrass, 0.0, gain);
    tone.attack = 0.025;
    tone.vibratoRate = 5.5;
    tone.vibratoDepth = 0.004;
    return tone;
}

// Each of the four events of the game's flow has its own motif, so a player
// knows by ear what happened: a bell chime with wide leaps greets, a horn
// call announces a new game, a quick plucked run up starts a level and a
// cadence of three horn chords under falling bells closes one.

SoundTrack Startup() {
    SoundTrack track(1.6);
    const std::array<int, 4> chime{84, 79, 88, 96}; // C6 G5 E6 C7
    const std::array<double, 4> strokes{0.0, 0.2, 0.4, 0.62};
    for (std::size_t i = 0; i < chime.size(); ++i) {
        track.Add(Note(strokes[i], 1.6 - strokes[i], chime[i], kBell, 0.3, 1.0));
    }
    for (int note : {60, 64, 67}) { // a soft C major that the chime rings over
        Tone pad = Note(0.3, 1.3, note, kSoft, 0.0, 0.16);
        pad.attack = 0.25;
        pad.decay = 0.0;
        track.Add(pad);
    }
    return track;
}

SoundTrack Exit() {
    SoundTrack track(1.9);
    // A soft Fmaj7 settling onto C major in a small room, voiced around
    // middle C and above so it carries on small speakers.
    for (int note : {65, 69, 72, 76}) {
        Tone tone = Note(0.0, 0.6, note, kWarm, 0.0, 0.5);
        tone.attack = 0.05;
        track.Add(tone);
    }
    for (int note : {60, 67, 72, 76, 79}) {
        Tone tone = Note(0.5, 1.0, note, kWarm, 0.35, 0.5);
        tone.attack = 0.06;
        track.Add(tone);
    }
    track.AddRoom(0.8, 0.35);
    return track;
}

SoundTrack NewGame() {
    SoundTrack track(1.2);
    // "Da-da-da-daa": three quick repeated notes and a held fourth above.
    for (int i = 0; i < 3; ++i) {
        track.Add(Horn(0.13 * i, 0.09, 67, 0.8)); // G4
    }
    Tone call = Horn(0.39, 0.81, 72, 0.9); // C5
    call.decay = 0.5;
    track.Add(call);
    for (int note : {60, 64}) { // C4 E4 below it
        Tone chord = Horn(0.39, 0.81, note, 0.35);
        chord.decay = 0.5;
        track.Add(chord);
    }
    return track;
}

SoundTrack GameOver() {
    SoundTrack track(2.4);
    // A reed falling by steps onto a long, wavering last note that dies away
    // in the room.
    const std::array<int, 4> fall{67, 66, 65, 64}; // G4 F#4 F4 E4, each a step down
    for (std::size_t i = 0; i < fall.size(); ++i) {
        const double start = 0.36 * static_cast<double>(i);
        const bool last = i + 1 == fall.size();
        Tone tone = Note(start, last ? 2.0 - start : 0.34, fall[i], kBrightReed, 0.0, 1.0);
        tone.attack = 0.03;
        tone.decay = last ? 0.45 : 0.0;
        tone.vibratoRate = last ? 5.0 : 0.0;
        tone.vibratoDepth = last ? 0.012 : 0.0;
        track.Add(tone);
    }
    track.AddRoom(1.0, 0.35);
    return track;
}

SoundTrack LevelStart() {
    SoundTrack track(0.8);
    // A plucked pentatonic run that springs up into a high note.
    const std::array<int, 6> run{72, 74, 76, 79, 81, 84}; // C5 D5 E5 G5 A5 C6
    for (std::size_t i = 0; i < run.size(); ++i) {
        const bool last = i + 1 == run.size();
        const double start = 0.065 * static_cast<double>(i);
        track.Add(Note(start, last ? 0.8 - start : 0.12, run[i], kPluck, last ? 0.18 : 0.05,
                       last ? 1.0 : 0.75));
    }
    return track;
}

SoundTrack LevelDone() {
    SoundTrack track(1.7);
    // Subdominant, dominant, tonic as horn chords, the top voice leading.
    struct Chord {
        double start;
        double length;
        std::array<int, 3> notes; // top voice last
    };
    const std::array<Chord, 3> cadence{{{0.0, 0.16, {65, 69, 77}},    // F major
                                        {0.18, 0.16, {67, 71, 79}},   // G major
                                        {0.36, 1.34, {67, 72, 84}}}}; // C major
    for (const Chord& chord : cadence) {
        for (std::size_t i = 0; i < chord.notes.size(); ++i) {
            const bool top = i + 1 == chord.notes.size();
            Tone tone = Horn(chord.start, chord.length, chord.notes[i], top ? 0.8 : 0.35);
            tone.decay = chord.length > 1.0 ? 0.5 : 0.0;
            track.Add(tone);
        }
    }
    const std::array<int, 4> sparkle{96, 91, 88, 84}; // C7 G6 E6 C6, falling
    for (std::size_t i = 0; i < sparkle.size(); ++i) {
        const double start = 0.7 + 0.1 * static_cast<double>(i);
        track.Add(Note(start, 1.7 - start, sparkle[i], kBell, 0.25, 0.3));
    }
    return track;
}

// A soft tick: a short sine blip with a quick downward glide.
SoundTrack Click(double frequency) {
    SoundTrack track(0.06);
    Tone blip;
    blip.length = 0.06;
    blip.frequency = frequency;
    blip.endFrequency = frequency * 0.75;
    blip.attack = 0.002;
    blip.decay = 0.014;
    blip.partials = kSoft;
    track.Add(blip);
    Noise tick;
    tick.length = 0.012;
    tick.cutoff = 3500.0;
    tick.gain = 0.15;
    tick.attack = 0.001;
    tick.decay = 0.003;
    track.Add(tick);
    return track;
}

SoundTrack NotAdjacent() {
    SoundTrack track(0.32);
    // "Uh-uh": two short notes, the second lower.
    track.Add(Note(0.0, 0.11, 69, kBrightReed, 0.08));
    track.Add(Note(0.16, 0.15, 65, kBrightReed, 0.1));
    return track;
}

SoundTrack NoRow() {
    SoundTrack track(0.3);
    // A short nasal buzz sagging in pitch: a gentle "no".
    Tone buzz;
    buzz.length = 0.3;
    buzz.frequency = 294.0;
    buzz.endFrequency = 262.0;
    buzz.attack = 0.01;
    buzz.decay = 0.18;
    buzz.partials = {1.0, 0.0, 0.6, 0.0, 0.5, 0.0, 0.4, 0.0, 0.3, 0.0, 0.2, 0.0, 0.12}; // odd, square-like
    track.Add(buzz);
    return track;
}

SoundTrack Swap() {
    SoundTrack track(0.28);
    Noise rise;
    rise.length = 0.15;
    rise.cutoff = 500.0;
    rise.endCutoff = 2600.0;
    rise.resonance = 2.0;
    rise.attack = 0.12;
    track.Add(rise);
    Noise fall;
    fall.start = 0.12;
    fall.length = 0.16;
    fall.cutoff = 2600.0;
    fall.endCutoff = 700.0;
    fall.resonance = 2.0;
    fall.attack = 0.02;
    fall.decay = 0.06;
    fall.seed = 2;
    track.Add(fall);
    return track;
}

// The reward for every item of a run: a pop that springs up into a bright
// two-note chime over a warm body, with a sparkle of high noise, short
// enough to sound again for the next item.
SoundTrack Vanish() {
    SoundTrack track(0.26);
    Tone pop = Note(0.0, 0.05, 79, kSoft, 0.02, 0.5); // G5, gliding up to D6
    pop.endFrequency = Hz(86);
    pop.attack = 0.001;
    track.Add(pop);
    for (Tone tone : {Note(0.0, 0.26, 72, kSoft, 0.1, 0.8),     // C5, the body
                      Note(0.02, 0.24, 88, kBell, 0.12),        // E6
                      Note(0.07, 0.19, 96, kBell, 0.1, 0.8)}) { // C7
        tone.attack = 0.003;
        track.Add(tone);
    }
    track.Add(Noise{.length = 0.2,
                    .cutoff = 7000.0,
                    .endCutoff = 10000.0,
                    .resonance = 1.5,
                    .gain = 0.3,
                    .attack = 0.002,
                    .decay = 0.06}); // a sparkle
    return track;
}

SoundTrack Fall() {
    SoundTrack track(0.42);
    // Taps that come quicker as the items settle.
    const std::array<double, 6> taps{0.0, 0.08, 0.15, 0.21, 0.26, 0.30};
    const std::array<int, 6> pitches{74, 71, 76, 72, 69, 67};
    for (std::size_t i = 0; i < taps.size(); ++i) {
        Tone tap =
            Note(taps[i], 0.1, pitches[i], kSoft, 0.018, 1.0 - 0.08 * static_cast<double>(i));
        tap.endFrequency = tap.frequency * 0.8;
        tap.attack = 0.002;
        track.Add(tap);
        Noise thud;
        thud.start = taps[i];
        thud.length = 0.03;
        thud.cutoff = 900.0;
        thud.gain = 0.4;
        thud.attack = 0.001;
        thud.decay = 0.008;
        thud.seed = 10 + i;
        track.Add(thud);
    }
    return track;
}

// A cackle: nasal syllables that wobble down (or up) in pitch.
SoundTrack Cackle(const std::vector<int>& syllables, double spacing, double lastLength) {
    const double total = spacing * static_cast<double>(syllables.size() - 1) + lastLength;
    SoundTrack track(total);
    for (std::size_t i = 0; i < syllables.size(); ++i) {
        const bool last = i + 1 == syllables.size();
        Tone syllable = Note(spacing * static_cast<double>(i), last ? lastLength : spacing * 0.8,
                             syllables[i], {0.6, 1.0, 0.8, 0.5, 0.35, 0.2, 0.1}, 0.0);
        syllable.endFrequency = syllable.frequency * (last ? 0.7 : 0.9);
        syllable.attack = 0.008;
        syllable.decay = last ? 0.12 : 0.04;
        syllable.vibratoRate = 28.0;
        syllable.vibratoDepth = 0.03;
        track.Add(syllable);
    }
    return track;
}

SoundTrack Make(int number) {
    switch (number) {
    case 1:
        return Startup();
    case 2:
        return Exit();
    case 3:
        return NewGame();
    case 4:
        return GameOver();
    case 5:
        return LevelStart();
    case 6:
        return LevelDone();
    case 7:
        return Click(1500.0);
    case 8:
        return Click(950.0);
    case 9:
        return NotAdjacent();
    case 10:
        return NoRow();
    case 11:
        return Swap();
    case 12:
        return Vanish();
    case 13:
        return Fall();
    case 14:
        return Cackle({74, 72, 73, 71, 72, 70}, 0.085, 0.2);
    case 15:
        return Cackle({65, 67, 69, 72, 76}, 0.1, 0.32);
    default:
        throw std::out_of_range("no sound effect with this number");
    }
}

} // namespace

SoundTrack SoundEffect(int number) {
    SoundTrack track = Make(number);
    track.Finish(PeakDecibels(number));
    return track;
}

void WriteSoundEffects(const std::string& folder) {
    for (int number = 1; number <= resfolder::SoundCount; ++number) {
        WriteWav16(SoundEffect(number), NumberedFile(folder, number, resfolder::SoundExtension));
    }
}

} // namespace zandrel::resgen
