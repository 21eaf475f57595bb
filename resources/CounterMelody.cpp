// The counter-melody: a second voice in long notes under the melody, in the
// sections whose texture has one. It takes the chord's third or fifth on
// the strong beats, moves little, goes against the melody's direction and
// keeps at least a third below it; where the melody holds a note, the
// counter-melody moves on in quarters, so the two voices answer each other.

#include "resources/Score.h"

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <optional>

namespace zandrel::resgen {

namespace {

// The lowest melody pitch sounding within [from, to), if any.
std::optional<int> LowestMelody(const std::vector<ScoreNote>& melody, double from, double to) {
    std::optional<int> lowest;
    for (const ScoreNote& note : melody) {
        if (note.beat < to && note.beat + note.length > from) {
            lowest = std::min(lowest.value_or(note.pitch), note.pitch);
        }
    }
    return lowest;
}

int MelodyOnsets(const std::vector<ScoreNote>& melody, double from, double to) {
    return static_cast<int>(std::count_if(melody.begin(), melody.end(), [&](const ScoreNote& n) {
        return n.beat >= from && n.beat < to;
    }));
}

class CounterWriter {
public:
    CounterWriter(const MusicStyle& style, const std::vector<ScoreNote>& melody)
        : style_(style), melody_(melody), previous_(style.melodyLow - 5),
          melodyBefore_(style.melodyLow + 7) {}

    // One note of `length` beats from `beat`: a chord tone, or any scale tone
    // where `passing`.
    void Add(const PlannedBar& bar, double beat, double length, bool passing,
             std::vector<ScoreNote>& notes) {
        const std::optional<int> above = LowestMelody(melody_, beat, beat + length);
        const int ceiling = above.value_or(melodyBefore_) - 3;
        const Key& key = style_.key;
        const std::vector<int> chord = ChordSteps(key, bar.degree);
        const std::vector<int> steps =
            passing ? ScaleSteps(key, key.minor && bar.degree == 4) : chord;
        const int melodyMove = above ? *above - melodyBefore_ : 0;
        int best = -1;
        double bestCost = std::numeric_limits<double>::max();
        for (int pitch : PitchesInRange(key, steps, style_.melodyLow - 10,
                                        std::min(ceiling, style_.melodyLow + 4))) {
            const int move = pitch - previous_;
            double cost = 0.5 * std::abs(move);
            if (move == 0) {
                cost += 1.5; // a second voice that stands still is no voice
            }
            if (!passing && (pitch - key.tonic - chord[0]) % 12 == 0) {
                cost += 1.5; // the bass has the root: prefer the third or the fifth
            }
            if (move != 0 && melodyMove != 0 && (move > 0) == (melodyMove > 0)) {
                cost += 2.0; // contrary motion keeps the voices apart
            }
            if (above && (*above - pitch) % 12 == 0) {
                cost += 4.0; // an octave under the melody only thickens it
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = pitch;
            }
        }
        if (above) {
            melodyBefore_ = *above;
        }
        if (best < 0) {
            return; // the melody dips too low here: the counter-melody rests
        }
        const int velocity = std::clamp(60 + bar.dynamics + (passing ? -4 : 0), 36, 110);
        notes.push_back({beat, length - 0.08, best, velocity});
        previous_ = best;
    }

private:
    const MusicStyle& style_;
    const std::vector<ScoreNote>& melody_;
    int previous_;
    int melodyBefore_;
};

} // namespace

std::vector<ScoreNote> WriteCounterMelody(const MusicStyle& style,
                                          const std::vector<PlannedBar>& bars,
                                          const std::vector<ScoreNote>& melody) {
    std::vector<ScoreNote> notes;
    CounterWriter writer(style, melody);
    const double half = style.beatsPerBar == 4 ? 2.0 : 3.0;
    for (std::size_t index = 0; index < bars.size(); ++index) {
        const PlannedBar& bar = bars[index];
        if (!bar.counter || bar.stop) {
            continue;
        }
        const double barStart = static_cast<double>(index) * style.beatsPerBar;
        for (double at = barStart; at < barStart + style.beatsPerBar; at += half) {
            if (MelodyOnsets(melody, at, at + half) <= 1) {
                // The melody holds: the counter-melody moves in quarters.
                for (double beat = 0.0; beat < half; beat += 1.0) {
                    writer.Add(bar, at + beat, 1.0, beat > 0.0, notes);
                }
            } else {
                writer.Add(bar, at, half, false, notes);
            }
        }
    }
    return notes;
}

} // namespace zandrel::resgen
