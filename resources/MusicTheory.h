#pragma once
// Keys, scales and chords for the composer: a chord is named by the scale
// degree of its root, and its tones come from stacking thirds in the key.

#include <vector>

namespace zandrel::resgen {

struct Key {
    int tonic; // pitch class 0 (C) to 11 (B)
    bool minor;
};

// The seven scale tones as semitones above the tonic. In minor, `leadingTone`
// raises the sixth and seventh, as over the dominant chord.
std::vector<int> ScaleSteps(const Key& key, bool leadingTone);

// Triad on scale degree 0 to 6 as semitones above the tonic, root first
// (the third and fifth may lie above the octave). In minor the dominant is major.
std::vector<int> ChordSteps(const Key& key, int degree);

// All MIDI pitches from `low` to `high` whose pitch class is among `steps` above the tonic.
std::vector<int> PitchesInRange(const Key& key, const std::vector<int>& steps, int low, int high);

// The MIDI pitch of the chord's root nearest to `near`.
int RootNear(const Key& key, int degree, int near);

// A close voicing of the triad within [low, high] that moves the least from
// `previous` (empty for the first chord): common tones stay, the others step.
std::vector<int> VoiceLead(const Key& key, int degree, const std::vector<int>& previous, int low,
                           int high);

// Sharps (positive) or flats (negative) in the key signature.
int KeySignatureAccidentals(const Key& key);

} // namespace zandrel::resgen
