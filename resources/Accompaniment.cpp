// Chords and bass under the melody. The chord part keeps a close voicing
// below the melody's register that moves as little as possible from bar to
// bar; the bass plays the root on every downbeat (and the root or the fifth
// on the third beat of four), with the pattern of the section's
// arrangement, and a walking bass steps into the next bar's root. Both
// follow the section's loudness and the phrase's swell; where the drums rest
// the bass holds the root, and in a break both strike the downbeat together
// and fall silent.

#include "resources/Score.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zandrel::resgen {

namespace {

constexpr int kBassCentre = 40;
constexpr int kChordSpan = 19; // the voicings' room below the melody

void Strike(std::vector<ScoreNote>& notes, const std::vector<int>& voicing, double beat,
            double length, int velocity) {
    for (int pitch : voicing) {
        notes.push_back({beat, length, pitch, std::clamp(velocity, 30, 110)});
    }
}

// Four tones of a broken chord, low to high: the voicing with the root an
// octave up, or, where that would reach the melody, its top an octave down.
std::vector<int> BrokenTones(const std::vector<int>& voicing, int high) {
    if (voicing[0] + 12 <= high) {
        return {voicing[0], voicing[1], voicing[2], voicing[0] + 12};
    }
    return {voicing[2] - 12, voicing[0], voicing[1], voicing[2]};
}

// The touch of a broken chord: how long each tone sounds, and the velocity
// of the downbeat, of the other eighths on a beat and of those between.
struct Touch {
    double length;
    int downbeat;
    int onBeat;
    int offBeat;
};

void Break(std::vector<ScoreNote>& notes, const std::vector<int>& tones,
           const std::array<int, 8>& order, double start, int eighths, const Touch& touch) {
    for (int step = 0; step < eighths; ++step) {
        const int pitch =
            tones[static_cast<std::size_t>(order[static_cast<std::size_t>(step % 8)])];
        const int velocity = step == 0       ? touch.downbeat
                             : step % 2 == 0 ? touch.onBeat
                                             : touch.offBeat;
        notes.push_back({start + 0.5 * step, touch.length, pitch, velocity});
    }
}

void WriteBar(std::vector<ScoreNote>& notes, ChordPattern pattern, const std::vector<int>& voicing,
              double start, int beatsPerBar, int level, int high) {
    const double beats = beatsPerBar;
    const int eighths = beatsPerBar * 2;
    switch (pattern) {
    case ChordPattern::Pad:
        Strike(notes, voicing, start, beats - 0.05, level);
        break;
    case ChordPattern::Arpeggio:
        // Up and down, each tone left ringing into the next.
        Break(notes, BrokenTones(voicing, high), {0, 1, 2, 3, 2, 1, 2, 1}, start, eighths,
              {0.9, level + 6, level + 6, level - 6});
        break;
    case ChordPattern::Broken:
        // Low, fifth, third, fifth, octave, ...: a piano's left hand, one tone at a time.
        Break(notes, BrokenTones(voicing, high), {0, 2, 1, 2, 3, 2, 1, 2}, start, eighths,
              {0.45, level + 8, level - 4, level - 4});
        break;
    case ChordPattern::Comping:
        Strike(notes, voicing, start, 0.9, level + 8);
        Strike(notes, voicing, start + 1.5, 0.4, level - 2);
        if (beatsPerBar == 4) {
            Strike(notes, voicing, start + 2.5, 0.4, level - 2);
            Strike(notes, voicing, start + 3.0, 0.9, level + 4);
        }
        break;
    case ChordPattern::Waltz:
        for (int beat = 1; beat < beatsPerBar; ++beat) {
            Strike(notes, voicing, start + beat, 0.7, level - 2 * beat + 2);
        }
        break;
    case ChordPattern::Pulse:
        for (int step = 0; step < eighths; ++step) {
            Strike(notes, voicing, start + 0.5 * step, 0.4, level + (step % 2 == 0 ? 4 : -10));
        }
        break;
    case ChordPattern::Offbeat:
        for (int beat = 0; beat < beatsPerBar; ++beat) {
            Strike(notes, voicing, start + beat + 0.5, 0.35, level + (beat % 2 == 1 ? 6 : 0));
        }
        break;
    }
}

} // namespace

std::vector<ScoreNote> WriteChords(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    std::vector<ScoreNote> notes;
    std::vector<int> voicing;
    const int high = style.melodyLow - 1; // the melody stays above every chord tone
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        const ChordPattern pattern = bar.arrangement->chords;
        voicing = VoiceLead(style.key, bar.degree, voicing, high - kChordSpan, high);
        const int level = (pattern == ChordPattern::Pad ? 58 : 64) + bar.dynamics;
        const double start = static_cast<double>(index) * style.beatsPerBar;
        if (bar.stop) {
            Strike(notes, voicing, start, 0.45, level + 10);
        } else {
            WriteBar(notes, pattern, voicing, start, style.beatsPerBar, level, high);
        }
    }
    return notes;
}

std::vector<ScoreControl> WriteChordSwells(const MusicStyle& style,
                                           const std::vector<PlannedBar>& bars) {
    constexpr int kExpression = 11;
    std::vector<ScoreControl> controls;
    int current = -1;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        for (int beat = 0; beat < style.beatsPerBar; ++beat) {
            int value = 127;
            if (bar.arrangement->chords == ChordPattern::Pad) {
                // Up from the phrase's start to its middle and back down.
                const double progress =
                    (bar.barInSection + static_cast<double>(beat) / style.beatsPerBar) /
                    kBarsPerSection;
                value = 92 +
                        static_cast<int>(std::lround(32.0 * std::sin(std::numbers::pi * progress)));
            }
            if (value != current) {
                controls.push_back(
                    {static_cast<double>(index) * style.beatsPerBar + beat, kExpression, value});
                current = value;
            }
        }
    }
    return controls;
}

std::vector<ScoreNote> WriteBass(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    std::vector<ScoreNote> notes;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        const int root = RootNear(style.key, bar.degree, kBassCentre);
        const std::vector<int> chord = ChordSteps(style.key, bar.degree);
        const int third = root + chord[1] - chord[0];
        const int fifth = root + chord[2] - chord[0];
        const int lowFifth = fifth - 12 >= kBassCentre - 8 ? fifth - 12 : fifth;
        const double start = static_cast<double>(index) * style.beatsPerBar;
        const int beats = style.beatsPerBar;
        const int level = 90 + bar.dynamics;
        auto play = [&](double beat, double length, int pitch, int velocity) {
            notes.push_back({start + beat, length, pitch, std::clamp(velocity, 40, 120)});
        };
        if (bar.stop) {
            play(0, 0.45, root, level + 10);
            continue;
        }
        // Where the drums rest, the bass holds the root under them.
        switch (bar.drums ? bar.arrangement->bass : BassPattern::Drone) {
        case BassPattern::RootFifth:
            play(0, 1.9, root, level + 4);
            play(2, beats - 2.1, lowFifth, level - 4);
            break;
        case BassPattern::Walking: {
            const int next = RootNear(style.key, bar.nextDegree, kBassCentre);
            const int approach = next > fifth ? next - 1 : next + 1; // a half step into it
            const std::vector<int> line = beats == 3
                                              ? std::vector<int>{root, third, approach}
                                              : std::vector<int>{root, third, fifth, approach};
            for (int beat = 0; beat < beats; ++beat) {
                play(beat, 0.9, line[static_cast<std::size_t>(beat)], level + (beat == 0 ? 6 : -4));
            }
            break;
        }
        case BassPattern::Waltz:
            play(0, 0.9, root, level + 2);
            if (bar.barInSection % 2 == 1) {
                play(2, 0.9, lowFifth, level - 10); // a lighter fifth on every other bar
            }
            break;
        case BassPattern::Pulse:
            for (int beat = 0; beat < beats; ++beat) {
                play(beat, 0.85, beat == beats - 1 ? root + 12 : root,
                     level + (beat == 0 ? 6 : -8));
            }
            break;
        case BassPattern::Syncopated:
            play(0, 1.4, root, level + 8);
            play(1.5, 0.45, root, level - 10);
            play(2, 0.9, fifth, level - 2);
            if (beats == 4) {
                play(3, 0.45, root + 12, level - 6);
                play(3.5, 0.45, root, level - 10);
            }
            break;
        case BassPattern::Drone:
            play(0, beats - 0.1, root, level);
            break;
        case BassPattern::Octaves:
            for (int step = 0; step < beats * 2; ++step) {
                play(0.5 * step, 0.4, step % 2 == 0 ? root : root + 12,
                     level + (step == 0       ? 6
                              : step % 2 == 0 ? -4
                                              : -12));
            }
            break;
        }
    }
    return notes;
}

} // namespace zandrel::resgen
