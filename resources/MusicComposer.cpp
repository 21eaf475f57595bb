/*
 * Builds the game's pieces from their styles and writes them as MIDI files. A style's form is
 * first laid out as a list of bars with chord, loudness and players, and the part writers work
 * from that one plan, which keeps them in step. The melody is written before the other parts
 * because the counter-melody also takes it as input. The notes of a part then become a track in
 * ticks, cut at the common end so that the piece can loop.
 */
#include "resources/MusicComposer.h"

#include "resources/NumberedFiles.h"
#include "resources/Score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace zandrel::resgen {

namespace {

struct Part {
    const char* name;
    int channel;
    int program;
    int volume;
    int pan;
    int reverb;
};

constexpr int kDrumChannel = 9;

// Rounds to the nearest tick: 0.92 beats are 441.6 ticks and become 442.
std::uint32_t Ticks(double beats) {
    return static_cast<std::uint32_t>(std::lround(beats * kTicksPerQuarter));
}

MidiTrack PartTrack(const Part& part, const std::vector<ScoreNote>& notes, std::uint32_t end,
                    const std::vector<ScoreControl>& controls = {}) {
    MidiTrack track(part.name);
    // Channel 9, counted from zero, is General MIDI's percussion channel, where the pitch selects
    // the drum, so it gets no instrument here.
    if (part.channel != kDrumChannel) {
        track.Program(0, part.channel, part.program);
    }
    track.Controller(0, part.channel, 7, part.volume);
    track.Controller(0, part.channel, 10, part.pan);
    track.Controller(0, part.channel, 91, part.reverb);
    // Controls at beat 0 are added after the fixed volume, pan and reverb and keep that order when
    // encoded, so they override a fixed value of the same controller.
    for (const ScoreControl& control : controls) {
        track.Controller(Ticks(control.beat), part.channel, control.controller, control.value);
    }
    // When a pitch is struck again while it still sounds, the earlier note
    // stops just before, or its note-off would cut the new one short.
    std::vector<ScoreNote> timed = notes;
    // Sorted by beat, the note found in the map below is the earlier one. The map points into this
    // vector, so nothing may be added to or removed from it afterwards.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const ScoreNote& a, const ScoreNote& b) { return a.beat < b.beat; });
    std::map<int, ScoreNote*> lastOfPitch;
    for (ScoreNote& note : timed) {
        if (const auto last = lastOfPitch.find(note.pitch); last != lastOfPitch.end()) {
            ScoreNote& earlier = *last->second;
            // A note at beat 0 with length 2, struck again at beat 1, is cut to 0.95. The floor of
            // 0.05 beats, 24 ticks, keeps a length above zero when two strikes nearly coincide.
            earlier.length =
                std::min(earlier.length, std::max(0.05, note.beat - earlier.beat - 0.05));
        }
        lastOfPitch[note.pitch] = &note;
    }
    for (const ScoreNote& note : timed) {
        // Nothing may sound past the loop point.
        const std::uint32_t start = Ticks(note.beat);
        // The subtraction is unsigned, so notes must start no later than the end. In a piece of
        // 128 beats, a note of two beats at beat 127 keeps 480 ticks.
        const std::uint32_t length = std::min(Ticks(note.length), end - start);
        track.Note(start, length, part.channel, note.pitch, note.velocity);
    }
    track.End(end);
    return track;
}

} // namespace

namespace {

// How a section's texture letter sounds: its loudness, and who plays.
struct Texture {
    // Added to the arrangement's dynamics and the bar's swell, so negative values are softer.
    int level;
    bool drums;
    bool counter;
    bool stop;
};

Texture TextureOf(char letter) {
    switch (letter) {
    case 'q':
        return {-22, false, false, false};
    case 'c':
        return {2, true, true, false};
    case 'b':
        return {0, true, false, true};
    case 'p':
        return {8, true, true, false};
    default:
        return {-2, true, false, false};
    }
}

// With eight bars to a section this is index 6, the bar before the closing one.
constexpr int kBreakBar = kBarsPerSection - 2;

} // namespace

// The bars keep pointers to the style's arrangements, so the style must outlive the plan. The
// style needs a texture letter for each section of its form; a shorter string makes at() throw.
std::vector<PlannedBar> PlanBars(const MusicStyle& style) {
    // Every phrase swells towards its middle and settles at its close.
    constexpr std::array<int, kBarsPerSection> kSwell{-6, -3, 0, 3, 6, 4, 0, -3};
    std::vector<PlannedBar> bars;
    for (std::size_t section = 0; section < style.form.size(); ++section) {
        const char name = style.form[section];
        const Arrangement& arrangement = name == 'B' ? style.b : style.a;
        const Texture texture = TextureOf(style.textures.at(section));
        for (int bar = 0; bar < kBarsPerSection; ++bar) {
            const auto index = static_cast<std::size_t>(bar);
            // A quiet section's last bar is its fill, which brings the drums in.
            const bool drums = texture.drums || bar == kBarsPerSection - 1;
            bars.push_back({arrangement.progression[index], 0, static_cast<int>(section), name, bar,
                            &arrangement, arrangement.dynamics + texture.level + kSwell[index],
                            drums, texture.counter, texture.stop && bar == kBreakBar});
        }
        const bool last = section + 1 == style.form.size();
        // In the form AABA, the first A ends open because another A follows, and the last because
        // the piece loops. The second A and the B keep their own final chord.
        if (last || style.form[section + 1] == name) {
            bars.back().degree = 4; // an open ending: the dominant leads on
        }
    }
    // Runs after the endings are settled, since those change degrees. The modulo gives the last
    // bar the first bar as its successor, which suits the loop.
    for (std::size_t i = 0; i < bars.size(); ++i) {
        bars[i].nextDegree = bars[(i + 1) % bars.size()].degree;
    }
    return bars;
}

double PieceSeconds(const MusicStyle& style) {
    // Four sections of eight bars in four make 128 beats, which last 64 seconds at tempo 120.
    const double beats =
        static_cast<double>(style.form.size() * kBarsPerSection) * style.beatsPerBar;
    return beats * 60.0 / style.tempo;
}

std::vector<MidiTrack> ComposePiece(const MusicStyle& style) {
    const std::vector<PlannedBar> bars = PlanBars(style);
    const std::uint32_t end =
        Ticks(static_cast<double>(bars.size()) * static_cast<double>(style.beatsPerBar));

    MidiTrack conductor(style.title);
    conductor.Tempo(0, style.tempo);
    conductor.TimeSignature(0, style.beatsPerBar);
    conductor.KeySignature(0, KeySignatureAccidentals(style.key), style.key.minor);
    conductor.End(end);

    std::vector<MidiTrack> tracks;
    tracks.push_back(conductor);
    // The melody leads in the middle; the chords sit back and to the side.
    const std::vector<ScoreNote> melody = WriteMelody(style, bars);
    tracks.push_back(
        PartTrack({"Melody", 0, style.melodyProgram, style.mix.melody, 64, 50}, melody, end));
    tracks.push_back(PartTrack({"Chords", 1, style.chordProgram, style.mix.chords, 44, 60},
                               WriteChords(style, bars), end, WriteChordSwells(style, bars)));
    tracks.push_back(PartTrack({"Bass", 2, style.bassProgram, style.mix.bass, 64, 20},
                               WriteBass(style, bars), end));
    tracks.push_back(PartTrack({"Drums", kDrumChannel, 0, style.mix.drums, 70, 30},
                               WriteDrums(style, bars), end));
    // The counter-melody answers from the other side.
    tracks.push_back(PartTrack({"Counter", 3, style.counterProgram, style.mix.counter, 84, 60},
                               WriteCounterMelody(style, bars, melody), end));
    return tracks;
}

void WriteMusic(const std::string& folder) {
    int number = 1;
    // Numbers start at 1 and follow the order of the styles, so moving a style changes the number
    // its piece is written under.
    for (const MusicStyle& style : MusicStyles()) {
        WriteMidiFile(ComposePiece(style), NumberedFile(folder, number++, "mid"));
    }
}

} // namespace zandrel::resgen
