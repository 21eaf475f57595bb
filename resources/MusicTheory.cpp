/*
 * Turns scale degrees into semitones and MIDI pitches. The scale gives the triad on a degree, and
 * the triad gives a root near a wanted pitch or a voicing that follows the previous chord. Steps
 * count from the tonic and may pass 12, so they are compared with pitches as pitch classes.
 * Results depend on the arguments alone.
 */
#include "resources/MusicTheory.h"

#include <algorithm>
#include <cstdlib>
#include <limits>

namespace zandrel::resgen {

namespace {

int PitchClass(int pitch) {
    // The remainder of a negative number is negative in C++, so 12 is added: -1 becomes 11.
    return ((pitch % 12) + 12) % 12;
}

} // namespace

std::vector<int> ScaleSteps(const Key& key, bool leadingTone) {
    if (!key.minor) {
        return {0, 2, 4, 5, 7, 9, 11};
    }
    if (leadingTone) {
        return {0, 2, 3, 5, 7, 9, 11}; // melodic minor: no augmented second to the leading tone
    }
    return {0, 2, 3, 5, 7, 8, 10};
}

std::vector<int> ChordSteps(const Key& key, int degree) {
    // In minor, degree 4 needs the raised seventh: its indices 4, 6 and 8 give 7, 11 and 2 + 12 =
    // 14, a major triad.
    const std::vector<int> scale = ScaleSteps(key, degree == 4);
    std::vector<int> chord;
    for (int third = 0; third < 3; ++third) {
        const int index = degree + 2 * third;
        chord.push_back(scale[static_cast<std::size_t>(index % 7)] + 12 * (index / 7));
    }
    return chord;
}

std::vector<int> PitchesInRange(const Key& key, const std::vector<int>& steps, int low, int high) {
    std::vector<int> pitches;
    for (int pitch = low; pitch <= high; ++pitch) {
        const int step = PitchClass(pitch - key.tonic);
        if (std::any_of(steps.begin(), steps.end(),
                        [step](int s) { return PitchClass(s) == step; })) {
            pitches.push_back(pitch);
        }
    }
    return pitches;
}

int RootNear(const Key& key, int degree, int near) {
    const int rootClass = PitchClass(key.tonic + ChordSteps(key, degree)[0]);
    int best = near;
    int bestDistance = std::numeric_limits<int>::max();
    // These thirteen pitches always contain the root. When it lies six semitones away it appears
    // at both ends, and the strict comparison keeps the lower one.
    for (int pitch = near - 6; pitch <= near + 6; ++pitch) {
        if (PitchClass(pitch) == rootClass && std::abs(pitch - near) < bestDistance) {
            best = pitch;
            bestDistance = std::abs(pitch - near);
        }
    }
    return best;
}

// Returns an empty voicing if no inversion fits the range; of equally cheap ones, the lowest wins.
std::vector<int> VoiceLead(const Key& key, int degree, const std::vector<int>& previous, int low,
                           int high) {
    const std::vector<int> tones = ChordSteps(key, degree);
    std::vector<int> best;
    int bestCost = std::numeric_limits<int>::max();
    // Every inversion at every octave that fits the range is a candidate.
    for (int bass = low; bass <= high; ++bass) {
        const int bassStep = PitchClass(bass - key.tonic);
        const auto inversion = std::find_if(
            tones.begin(), tones.end(), [bassStep](int t) { return PitchClass(t) == bassStep; });
        if (inversion == tones.end()) {
            continue;
        }
        std::vector<int> voicing{bass};
        for (std::size_t i = 1; i < tones.size(); ++i) {
            const int tone =
                tones[static_cast<std::size_t>(inversion - tones.begin() + i) % tones.size()];
            int pitch = voicing.back() + 1;
            // Stacks the next chord tone at its first occurrence above the last pitch, which keeps
            // the voicing close.
            while (PitchClass(pitch - key.tonic) != PitchClass(tone)) {
                ++pitch;
            }
            voicing.push_back(pitch);
        }
        if (voicing.back() > high) {
            continue;
        }
        int cost = 0;
        if (previous.empty()) {
            // The first chord has nothing to follow, so its lowest note aims four semitones below
            // the middle of the range: for 55 to 72, at 63 - 4 = 59.
            cost = std::abs(voicing.front() - (low + high) / 2 + 4);
        } else {
            for (std::size_t i = 0; i < voicing.size(); ++i) {
                cost += std::abs(voicing[i] - previous[std::min(i, previous.size() - 1)]);
            }
        }
        if (cost < bestCost) {
            bestCost = cost;
            best = voicing;
        }
    }
    return best;
}

int KeySignatureAccidentals(const Key& key) {
    // Position on the circle of fifths of the major key with the same signature.
    const int major = key.minor ? PitchClass(key.tonic + 3) : key.tonic;
    // A fifth is seven semitones, so multiplying by 7 modulo 12 counts fifths up from C: G (7)
    // gives 1 sharp, F (5) gives 11, which becomes -1, one flat.
    const int fifths = PitchClass(major * 7);
    return fifths > 6 ? fifths - 12 : fifths;
}

} // namespace zandrel::resgen
