// The melody: phrases of eight bars whose rhythm repeats motifs of one bar in
// a plan of the piece's own, and whose notes follow the chords. Strong beats
// and long notes take chord tones, the others move by step through the
// scale; the line follows the section's contour (an arch, a rise, a fall, a
// valley or a wave), prefers steps to leaps, turns back after a leap and
// ends each section on the root of its chord. Loudness swells with the line
// and accents the strong beats, the high points and the syncopations. Equal
// sections get equal melodies, so the piece has a tune one recognises, and
// the piece's last bar leads by step into its first note.

#include "resources/DeterministicRandom.h"
#include "resources/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <numbers>
#include <string>

namespace zandrel::resgen {

namespace {

using Rhythm = std::vector<double>; // note lengths in beats; a negative length is a rest

const std::vector<std::vector<Rhythm>>& CommonTimeRhythms() {
    static const std::vector<std::vector<Rhythm>> pools = {
        {{2, 2}, {3, 1}, {2, 1, 1}, {1, 1, 2}, {1.5, 0.5, 2}, {2, -1, 1}, {-1, 1, 2}},
        {{1, 1, 2},
         {1, 1, 1, 1},
         {1.5, 0.5, 1, 1},
         {2, 1, 1},
         {1, 0.5, 0.5, 2},
         {0.5, 0.5, 1, 1, 1},
         {1, 2, 1},
         {-0.5, 0.5, 1, 1, 1}},
        {{0.5, 0.5, 1, 0.5, 0.5, 1},
         {1, 0.5, 0.5, 1, 1},
         {0.5, 0.5, 0.5, 0.5, 1, 1},
         {1.5, 0.5, 1, 1},
         {1, 1, 0.5, 0.5, 1},
         {0.5, 1, 0.5, 1, 1},
         {0.75, 0.25, 0.5, 0.5, 2}},
    };
    return pools;
}

const std::vector<std::vector<Rhythm>>& WaltzRhythms() {
    static const std::vector<std::vector<Rhythm>> pools = {
        {{2, 1}, {3}, {1, 2}, {-1, 1, 1}},
        {{2, 1}, {1, 1, 1}, {1.5, 0.5, 1}, {1, 2}},
        {{1, 0.5, 0.5, 1}, {0.5, 0.5, 1, 1}, {1.5, 0.5, 1}, {1, 1, 1}, {0.5, 1, 0.5, 1}},
    };
    return pools;
}

// Which of three bar motifs each of a phrase's first six bars repeats.
const std::vector<std::string>& MotifPlans() {
    static const std::vector<std::string> plans = {"abacab", "aabaac", "abcabc",
                                                   "abacbc", "aabbac", "abcaab"};
    return plans;
}

// The last two bars of a phrase: a walk into a long closing note.
const std::vector<std::vector<Rhythm>>& Cadences(int beatsPerBar) {
    static const std::vector<std::vector<Rhythm>> waltz = {
        {{1, 1, 1}, {2, -1}}, {{2, 1}, {3}}, {{1.5, 0.5, 1}, {2, -1}}, {{0.5, 0.5, 2}, {3}}};
    static const std::vector<std::vector<Rhythm>> common = {{{1, 1, 1, 1}, {3, -1}},
                                                            {{1.5, 0.5, 1, 1}, {2, -2}},
                                                            {{2, 1, 1}, {3, -1}},
                                                            {{0.5, 0.5, 1, 2}, {4}},
                                                            {{1, 0.5, 0.5, 1, 1}, {2, -2}}};
    return beatsPerBar == 3 ? waltz : common;
}

bool IsStrongBeat(double position, int beatsPerBar) {
    return position == 0.0 || (beatsPerBar == 4 && position == 2.0);
}

bool IsOffBeat(double position) {
    return position != std::floor(position);
}

// The height of the line, 0 low to 1 high, at `progress` 0 to 1 through the phrase.
double ContourHeight(Contour contour, double progress) {
    switch (contour) {
    case Contour::Arch:
        return std::sin(std::numbers::pi * progress);
    case Contour::Rise:
        return std::min(1.0, 1.2 * progress);
    case Contour::Fall:
        return 1.0 - progress;
    case Contour::Valley:
        return 1.0 - std::sin(std::numbers::pi * progress);
    case Contour::Wave:
        return std::pow(std::sin(2.0 * std::numbers::pi * progress), 2.0);
    }
    return 0.5;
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
        std::vector<Rhythm> choices = pools[static_cast<std::size_t>(pool)];
        std::vector<Rhythm> motifs;
        for (int i = 0; i < 3; ++i) {
            const auto pick = choices.begin() + random_.Below(static_cast<int>(choices.size()));
            motifs.push_back(*pick);
            choices.erase(pick);
        }
        const std::string& plan = Pick(MotifPlans());
        for (char motif : plan) {
            rhythms_.push_back(motifs[static_cast<std::size_t>(motif - 'a')]);
        }
        const std::vector<Rhythm>& cadence = Pick(Cadences(style.beatsPerBar));
        rhythms_.insert(rhythms_.end(), cadence.begin(), cadence.end());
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
                    const bool closing = bar == kBarsPerSection - 1 && position == 0.0;
                    const double progress = (bar + position / style_.beatsPerBar) / kBarsPerSection;
                    const double height = ContourHeight(plan.arrangement->contour, progress);
                    const int pitch = ChoosePitch(plan.degree, height, position, length, closing);
                    notes.push_back({barStart + position, length * 0.92, pitch,
                                     Velocity(plan, height, position, length)});
                }
                position += length;
            }
        }
    }

private:
    template <typename T> const T& Pick(const std::vector<T>& options) {
        return options[static_cast<std::size_t>(random_.Below(static_cast<int>(options.size())))];
    }

    int Velocity(const PlannedBar& plan, double height, double position, double length) {
        int velocity = 84 + plan.dynamics + static_cast<int>(std::lround(10.0 * height));
        if (IsStrongBeat(position, style_.beatsPerBar)) {
            velocity += 8;
        } else if (IsOffBeat(position) && length >= 1.0) {
            velocity += 10; // a syncopation is pushed
        }
        if (lastMove_ > 2 && height > 0.8) {
            velocity += 6; // a leap up to the high point
        }
        return std::clamp(velocity + random_.Below(7) - 3, 40, 124);
    }

    int ChoosePitch(int degree, double height, double position, double length, bool closing) {
        const Key& key = style_.key;
        const bool chordTone =
            IsStrongBeat(position, style_.beatsPerBar) || length >= 1.5 || closing;
        const std::vector<int> chord = ChordSteps(key, degree);
        const std::vector<int> steps = closing     ? std::vector<int>{chord[0]}
                                       : chordTone ? chord
                                                   : ScaleSteps(key, key.minor && degree == 4);
        const std::vector<int> candidates =
            PitchesInRange(key, steps, style_.melodyLow, style_.melodyLow + 19);
        const double target = style_.melodyLow + 3.0 + lift_ + 10.0 * height;

        int best = candidates.front();
        double bestCost = std::numeric_limits<double>::max();
        for (int pitch : candidates) {
            const int move = pitch - previous_;
            double cost =
                IntervalCost(move) + 0.25 * std::abs(pitch - target) + random_.Between(0.0, 1.4);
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

// The last beat of the piece becomes two eighths that climb by step into its
// first note, so the repeat sounds like a continuation.
void LeadBackIntoStart(const MusicStyle& style, double pieceBeats, std::vector<ScoreNote>& notes) {
    const double pickup = pieceBeats - 1.0;
    while (!notes.empty() && notes.back().beat >= pickup) {
        notes.pop_back();
    }
    if (notes.empty()) {
        return;
    }
    ScoreNote& held = notes.back();
    held.length = std::min(held.length, pickup - held.beat - 0.05);
    const int first = notes.front().pitch;
    const std::vector<int> scale =
        PitchesInRange(style.key, ScaleSteps(style.key, true), first - 5, first - 1);
    const int below = scale.size() >= 2 ? scale[scale.size() - 2] : first - 2;
    const int step = scale.empty() ? first - 1 : scale.back();
    const int velocity = std::min(118, held.velocity);
    notes.push_back({pickup, 0.46, below, velocity - 10});
    notes.push_back({pickup + 0.5, 0.46, step, velocity - 4});
}

} // namespace

std::vector<ScoreNote> WriteMelody(const MusicStyle& style, const std::vector<PlannedBar>& bars) {
    std::vector<ScoreNote> notes;
    for (std::size_t first = 0; first < bars.size(); first += kBarsPerSection) {
        PhraseWriter phrase(style, bars[first].sectionName);
        phrase.Write(bars, first, notes);
    }
    LeadBackIntoStart(style, static_cast<double>(bars.size()) * style.beatsPerBar, notes);
    return notes;
}

} // namespace zandrel::resgen
