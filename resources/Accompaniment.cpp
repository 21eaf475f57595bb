// Chords and bass under the melody. The chord part keeps a close voicing that
// moves as little as possible from bar to bar; the bass plays the roots with
// the pattern of the piece's style, and a walking bass steps into the next
// bar's root.

#include "resources/Score.h"

namespace zandrel::resgen {

namespace {

constexpr int kChordLow = 53;
constexpr int kChordHigh = 72;
constexpr int kBassCentre = 40;

void Strike(std::vector<ScoreNote>& notes, const std::vector<int>& voicing, double beat,
            double length, int velocity) {
    for (int pitch : voicing) {
        notes.push_back({beat, length, pitch, velocity});
    }
}

} // namespace

std::vector<ScoreNote> WriteChords(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    std::vector<ScoreNote> notes;
    std::vector<int> voicing;
    const double beats = style.beatsPerBar;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        voicing = VoiceLead(style.key, bars[index].degree, voicing, kChordLow, kChordHigh);
        const double start = static_cast<double>(index) * beats;
        switch (style.chords) {
        case ChordPattern::Pad:
            Strike(notes, voicing, start, beats - 0.05, 56);
            break;
        case ChordPattern::Arpeggio: {
            const std::vector<int> tones{voicing[0], voicing[1], voicing[2], voicing[0] + 12};
            const int order[] = {0, 1, 2, 3, 2, 1, 2, 1};
            for (int step = 0; step < static_cast<int>(beats * 2); ++step) {
                const int pitch = tones[static_cast<std::size_t>(order[step % 8])];
                notes.push_back({start + 0.5 * step, 0.9, pitch, step % 2 == 0 ? 66 : 54});
            }
            break;
        }
        case ChordPattern::Comping:
            Strike(notes, voicing, start, 0.9, 68);
            Strike(notes, voicing, start + 1.5, 0.4, 58);
            Strike(notes, voicing, start + 2.5, 0.4, 58);
            Strike(notes, voicing, start + 3.0, 0.9, 64);
            break;
        case ChordPattern::Waltz:
            Strike(notes, voicing, start + 1.0, 0.7, 58);
            Strike(notes, voicing, start + 2.0, 0.7, 54);
            break;
        case ChordPattern::Pulse:
            for (int step = 0; step < static_cast<int>(beats * 2); ++step) {
                Strike(notes, voicing, start + 0.5 * step, 0.4, step % 2 == 0 ? 62 : 48);
            }
            break;
        }
    }
    return notes;
}

std::vector<ScoreNote> WriteBass(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    std::vector<ScoreNote> notes;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        const int root = RootNear(style.key, bar.degree, kBassCentre);
        const std::vector<int> chord = ChordSteps(style.key, bar.degree);
        const int third = root + chord[1] - chord[0];
        const int fifth = root + chord[2] - chord[0];
        const double start = static_cast<double>(index) * style.beatsPerBar;
        switch (style.bass) {
        case BassPattern::RootFifth:
            notes.push_back({start, 1.9, root, 92});
            notes.push_back(
                {start + 2.0, 1.9, fifth - 12 >= kBassCentre - 8 ? fifth - 12 : fifth, 84});
            break;
        case BassPattern::Walking: {
            const int next = RootNear(style.key, bar.nextDegree, kBassCentre);
            const int approach =
                next > fifth ? next - 1 : next + 1; // a half step into the next root
            const int line[] = {root, third, fifth, approach};
            for (int beat = 0; beat < 4; ++beat) {
                notes.push_back({start + beat, 0.9, line[beat], beat == 0 ? 96 : 84});
            }
            break;
        }
        case BassPattern::Waltz:
            notes.push_back({start, 0.9, index % 2 == 0 ? root : fifth - 12, 90});
            break;
        case BassPattern::Pulse:
            for (int beat = 0; beat < 4; ++beat) {
                notes.push_back(
                    {start + beat, 0.85, beat == 3 ? root + 12 : root, beat == 0 ? 96 : 80});
            }
            break;
        case BassPattern::Syncopated:
            notes.push_back({start, 1.4, root, 98});
            notes.push_back({start + 1.5, 0.45, root, 80});
            notes.push_back({start + 2.0, 0.9, fifth, 88});
            notes.push_back({start + 3.0, 0.45, root + 12, 84});
            notes.push_back({start + 3.5, 0.45, root, 80});
            break;
        }
    }
    return notes;
}

} // namespace zandrel::resgen
