// The melody: phrases of eight bars whose rhythm repeats a two-bar motif and
// whose notes follow the chords. Strong beats and long notes take chord tones,
// the others move by step through the scale; the line rises and falls in an
// arch over the phrase, prefers steps to leaps, turns back after a leap and
// ends each section on the root of its chord. Equal sections get equal
// melodies, so the piece has a tune one recognises.

#include "resources/DeterministicRandom.h"
#include "resources/Score.h"

#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>

namespace zandrel::resgen {

namespace {

using Rhythm = std::vector<double>; // note lengths in beats; a negative length is a rest

const std::vector<std::vector<Rhythm>>& CommonTimeRhythms() {
    static const std::vector<std::vector<Rhythm>> pools = {
        {{2, 2}, {3, 1}, {2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2}, {2, -1, 1}},
        {{1, 1, 2},
         {1, 1, 1, 1},
         {1.5, 0.5, 1, 1},
         {2, 1, 1},
         {1, 0.5, 0.5, 2},
         {0.5, 0.5, 1, 1, 1}},
        {{0.5, 0.5, 1, 0.5, 0.5, 1},
         {1, 0.5, 0.5, 1, 1},
         {0.5, 0.5, 0.5, 0.5, 1, 1},
         {1.5, 0.5, 1, 1},
         {1, 1, 0.5, 0.5, 1}},
    };
    return pools;
}

const std::vector<std::vector<Rhythm>>& WaltzRhythms() {
    static const std::vector<std::vector<Rhythm>> pools = {
        {{2, 1}, {3}, {1, 2}},
        {{2, 1}, {1, 1, 1}, {1.5, 0.5, 1}},
        {{1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}, {1.5, 0.5, 1}, {1, 1, 1}},
    };
    return pools;
}

// The last two bars of a phrase: a walk into a long closing note and a breath.
std::vector<Rhythm> CadenceRhythm(int beatsPerBar) {
    if (beatsPerBar == 3) {
        return {{1, 1, 1}, {2, -1}};
    }
    return {{1, 1, 1, 1}, {3, -1}};
}

bool IsStrongBeat(double position, int beatsPerBar) {
    return position == 0.0 || (beatsPerBar == 4 && position == 2.0);
}

double IntervalCost(int semitones) {
    const int size = std::abs(semitones);
    if (size == 0) {
        return 2.2;
    }
    if (size <= 2) {
        return 0.0;
    }
    if (size <= 4) {
        return 1.0;
    }
    if (size <= 7) {
        return 2.5;
    }
    return size <= 12 ? 5.0 : 50.0;
}

class PhraseWriter {
public:
    PhraseWriter(const MusicStyle& style, char sectionName)
        : style_(style), random_(style.seed * 31 + static_cast<std::uint64_t>(sectionName)),
          lift_(sectionName == 'B' ? 3.0 : 0.0) {
        const auto& pools = style.beatsPerBar == 3 ? WaltzRhythms() : CommonTimeRhythms();
        int pool = style.liveliness < 0.4 ? 0 : style.liveliness < 0.6 ? 1 : 2;
        if (sectionName == 'B') {
            pool = pool == 2 ? 1 : pool + 1; // the middle section contrasts in motion
        }
        // Three different bar rhythms: the phrase runs first-second, first-third,
        // first-second, then closes.
        std::vector<Rhythm> choices = pools[static_cast<std::size_t>(pool)];
        std::vector<Rhythm> picked;
        for (int i = 0; i < 3; ++i) {
            const auto pick = choices.begin() + random_.Below(static_cast<int>(choices.size()));
            picked.push_back(*pick);
            choices.erase(pick);
        }
        const std::vector<Rhythm> cadence = CadenceRhythm(style.beatsPerBar);
        rhythms_ = {picked[0], picked[1], picked[0],  picked[2],
                    picked[0], picked[1], cadence[0], cadence[1]};
        previous_ = style.melodyLow + 7;
    }

    void Write(const std::vector<PlannedBar>& bars, std::size_t firstBar,
               std::vector<ScoreNote>& notes) {
        for (int bar = 0; bar < kBarsPerSection; ++bar) {
            const PlannedBar& plan = bars[firstBar + static_cast<std::size_t>(bar)];
            const double barStart =
                static_cast<double>((firstBar + static_cast<std::size_t>(bar)) *
                                    static_cast<std::size_t>(style_.beatsPerBar));
            double position = 0.0;
            const Rhythm& rhythm = rhythms_[static_cast<std::size_t>(bar)];
            for (std::size_t i = 0; i < rhythm.size(); ++i) {
                const double length = std::abs(rhythm[i]);
                if (rhythm[i] > 0.0) {
                    const bool closing = bar == kBarsPerSection - 1 && i == 0;
                    const int pitch = ChoosePitch(plan.degree, bar, position, length, closing);
                    const int velocity = (IsStrongBeat(position, style_.beatsPerBar) ? 96 : 82) +
                                         random_.Below(9) - 4;
                    notes.push_back({barStart + position, length * 0.92, pitch, velocity});
                }
                position += length;
            }
        }
    }

private:
    int ChoosePitch(int degree, int bar, double position, double length, bool closing) {
        const Key& key = style_.key;
        const bool chordTone =
            IsStrongBeat(position, style_.beatsPerBar) || length >= 1.5 || closing;
        const std::vector<int> chord = ChordSteps(key, degree);
        const std::vector<int> steps = closing     ? std::vector<int>{chord[0]}
                                       : chordTone ? chord
                                                   : ScaleSteps(key, key.minor && degree == 4);
        const std::vector<int> candidates =
            PitchesInRange(key, steps, style_.melodyLow, style_.melodyLow + 19);

        // The arch: up towards the middle of the phrase, down to its close.
        const double progress = (bar + position / style_.beatsPerBar) / kBarsPerSection;
        const double target =
            style_.melodyLow + 4.0 + lift_ + 8.0 * std::sin(std::numbers::pi * progress);

        int best = candidates.front();
        double bestCost = std::numeric_limits<double>::max();
        for (int pitch : candidates) {
            const int move = pitch - previous_;
            double cost =
                IntervalCost(move) + 0.2 * std::abs(pitch - target) + random_.Between(0.0, 1.4);
            if (std::abs(lastMove_) > 4 && move != 0 && (move > 0) == (lastMove_ > 0)) {
                cost += 3.0; // after a leap the line turns back
            }
            if (std::abs(lastMove_) <= 2 && lastMove_ != 0 && move != 0 &&
                (move > 0) != (lastMove_ > 0)) {
                cost += 0.9; // a step line keeps going rather than trilling
            }
            if (cost < bestCost) {
                bestCost = cost;
                best = pitch;
            }
        }
        lastMove_ = best - previous_;
        previous_ = best;
        return best;
    }

    const MusicStyle& style_;
    DeterministicRandom random_;
    double lift_;
    std::vector<Rhythm> rhythms_;
    int previous_;
    int lastMove_ = 0;
};

} // namespace

std::vector<ScoreNote> WriteMelody(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    std::vector<ScoreNote> notes;
    for (std::size_t first = 0; first < bars.size(); first += kBarsPerSection) {
        PhraseWriter phrase(style, bars[first].sectionName);
        phrase.Write(bars, first, notes);
    }
    return notes;
}

} // namespace zandrel::resgen
