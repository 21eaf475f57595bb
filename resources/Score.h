#pragma once
// The composer's working material: the bar-by-bar plan of a piece and the
// notes each part writes against it, counted in quarter-note beats.

#include "resources/MusicStyles.h"

#include <vector>

namespace zandrel::resgen {

inline constexpr int kBarsPerSection = 8;

struct PlannedBar {
    int degree;       // the bar's chord
    int nextDegree;   // the chord of the following bar (the first bar's after the last)
    int section;      // index of the section in the form
    char sectionName; // 'A' or 'B'
    int barInSection; // 0 to 7
    const Arrangement* arrangement; // how the bar's section is played
    int dynamics; // velocity offset: the section's level and texture, the phrase's swell
    bool drums;   // the drums play this bar (a quiet section has only its closing fill)
    bool counter; // the counter-melody plays this bar
    bool stop;    // a break: the band plays the downbeat only, the melody goes on alone
};

struct ScoreNote {
    double beat;   // from the start of the piece
    double length; // beats
    int pitch;
    int velocity;
};

// A controller's value from a beat on, e.g. the expression (11) of a swell.
struct ScoreControl {
    double beat;
    int controller;
    int value;
};

// The chords of every bar, section by section, with each section's texture.
// A section followed by one of the same kind ends open on the dominant, and
// so does the piece's last bar, so that the loop leads back into its first bar.
std::vector<PlannedBar> PlanBars(const MusicStyle& style);

std::vector<ScoreNote> WriteMelody(const MusicStyle& style, const std::vector<PlannedBar>& bars);
std::vector<ScoreNote> WriteChords(const MusicStyle& style, const std::vector<PlannedBar>& bars);
// Held chords swell and fade with each phrase, beat by beat.
std::vector<ScoreControl> WriteChordSwells(const MusicStyle& style,
                                           const std::vector<PlannedBar>& bars);
std::vector<ScoreNote> WriteBass(const MusicStyle& style, const std::vector<PlannedBar>& bars);
std::vector<ScoreNote> WriteDrums(const MusicStyle& style, const std::vector<PlannedBar>& bars);
// A slower second voice between the chords and the melody, in the bars that
// have one, moving against the melody.
std::vector<ScoreNote> WriteCounterMelody(const MusicStyle& style,
                                          const std::vector<PlannedBar>& bars,
                                          const std::vector<ScoreNote>& melody);

} // namespace zandrel::resgen
