// The melody: phrases of eight bars built from motifs of one bar, each a
// rhythm and a shape (a leap that the line then fills by step, a run, a
// broken chord, a turn around a neighbour, or a run that drops back), laid
// out in a plan of the phrase's own so that motifs come back, moved onto
// each bar's chord as a sequence. Strong beats and long notes take chord
// tones; the phrase follows the section's contour (an arch, a rise, a fall,
// a valley or a wave) and closes with two bars that walk by step into the
// root of its chord. The piece's first motif returns upside down in the B
// sections. Loudness swells with the line and accents the strong beats, the
// high points and the syncopations. Equal sections get equal melodies, so
// the piece has a tune one recognises, and the piece's last bar leads by
// step into its first note.

#include "resources/DeterministicRandom.h"
#include "resources/Score.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <iterator>
#include <limits>
#include <numbers>
#include <string>

namespace zandrel::resgen {

namespace {

using Rhythm = std::vector<double>; // note lengths in beats; a negative length is a rest

// A bar's motif: its rhythm and the shape of its notes in scale steps.
struct Motif {
    Rhythm rhythm;
    std::vector<int> shape; // empty where the notes are chosen one by one
};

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

// A motif's shape: for each of its notes, scale steps from its first note.
// What a motif's notes do.
enum class Gesture { LeapAndFill, Run, BrokenChord, Neighbour, RunAndDrop };
// Which gestures a motif may draw.
enum class Gestures { Any, Leaping, Stepping };

// Of twenty draws, seven leap and fill, four run, three break a chord, three
// turn around a neighbour and three run and drop.
Gesture DrawGesture(Gestures kind, DeterministicRandom& random) {
    int draw = random.Below(20);
    if (kind == Gestures::Leaping) {
        draw = random.Chance(0.7) ? random.Below(7) : 17 + random.Below(3);
    } else if (kind == Gestures::Stepping) {
        draw = 7 + random.Below(10);
    }
    return draw < 7    ? Gesture::LeapAndFill
           : draw < 11 ? Gesture::Run
           : draw < 14 ? Gesture::BrokenChord
           : draw < 17 ? Gesture::Neighbour
                       : Gesture::RunAndDrop;
}

std::vector<int> MakeShape(int notes, Gestures kind, DeterministicRandom& random) {
    const Gesture gesture = DrawGesture(kind, random);
    const int direction = random.Chance(0.5) ? 1 : -1;
    const int leap = 3 + random.Below(3); // a fourth to a sixth
    std::vector<int> shape{0};
    for (int i = 1; i < notes; ++i) {
        int move = direction;
        switch (gesture) {
        case Gesture::LeapAndFill: // a leap, then steps back into the gap
            move = i == 1 ? direction * leap : -direction;
            break;
        case Gesture::Run: // now and then skipping a step
            move = direction * (random.Chance(0.1) ? 2 : 1);
            break;
        case Gesture::BrokenChord: // up (or down) in thirds, then a step back
            move = i <= 2 && notes > 2 ? 2 * direction : -direction;
            break;
        case Gesture::Neighbour: // up, back, below, back
            move = (i % 4 == 1 || i % 4 == 0) ? direction : -direction;
            break;
        case Gesture::RunAndDrop: // steps one way, then a leap back at the end
            move = i + 1 == notes && notes > 2 ? -direction * (leap - 1) : direction;
            break;
        }
        shape.push_back(shape.back() + move);
    }
    return shape;
}

bool Leaps(const std::vector<int>& shape) {
    for (std::size_t i = 1; i < shape.size(); ++i) {
        if (std::abs(shape[i] - shape[i - 1]) >= 3) {
            return true;
        }
    }
    return false;
}

int SoundingNotes(const std::vector<double>& rhythm) {
    return static_cast<int>(
        std::count_if(rhythm.begin(), rhythm.end(), [](double length) { return length > 0.0; }));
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
        std::vector<Motif> motifs;
        for (int i = 0; i < 3; ++i) {
            const auto pick = choices.begin() + random_.Below(static_cast<int>(choices.size()));
            // The second motif leaps, unless the first already does; the
            // third moves by step.
            const bool leaping = i == 1 && !Leaps(motifs.front().shape);
            Motif motif{*pick,
                        MakeShape(SoundingNotes(*pick),
                                  leaping ? Gestures::Leaping : Gestures::Stepping, random_)};
            choices.erase(pick);
            if (i == 0) {
                // The piece's own motif, the same gesture in every section.
                DeterministicRandom own(style.seed);
                motif.shape = MakeShape(SoundingNotes(motif.rhythm), Gestures::Any, own);
                if (sectionName == 'B') {
                    for (int& step : motif.shape) {
                        step = -step;
                    }
                }
            }
            motifs.push_back(motif);
        }
        const std::string& plan = Pick(MotifPlans());
        for (char motif : plan) {
            bars_.push_back(motifs[static_cast<std::size_t>(motif - 'a')]);
        }
        for (const Rhythm& closing : Pick(Cadences(style.beatsPerBar))) {
            bars_.push_back({closing, {}}); // the cadence chooses its notes one by one
        }
        previous_ = style.melodyLow + 7;
    }

    void Write(const std::vector<PlannedBar>& bars, std::size_t firstBar,
               std::vector<ScoreNote>& notes) {
        for (int bar = 0; bar < kBarsPerSection; ++bar) {
            const PlannedBar& plan = bars[firstBar + static_cast<std::size_t>(bar)];
            const double barStart =
                static_cast<double>((firstBar + static_cast<std::size_t>(bar)) *
                                    static_cast<std::size_t>(style_.beatsPerBar));
            const Motif& motif = bars_[static_cast<std::size_t>(bar)];
            std::vector<double> positions;
            std::vector<double> lengths;
            double position = 0.0;
            for (double length : motif.rhythm) {
                if (length > 0.0) {
                    positions.push_back(position);
                    lengths.push_back(length);
                }
                position += std::abs(length);
            }
            int prior = previous_;
            std::vector<int> pitches;
            if (!motif.shape.empty()) {
                const double height =
                    ContourHeight(plan.arrangement->contour, (bar + 0.5) / kBarsPerSection);
                pitches = PlaceMotif(motif.shape, positions, lengths, plan.degree, height);
            }
            for (std::size_t i = 0; i < positions.size(); ++i) {
                const bool closing = bar == kBarsPerSection - 1 && positions[i] == 0.0;
                const double progress = (bar + positions[i] / style_.beatsPerBar) / kBarsPerSection;
                const double height = ContourHeight(plan.arrangement->contour, progress);
                const int pitch = pitches.empty() ? ChoosePitch(plan.degree, height, positions[i],
                                                                lengths[i], closing)
                                                  : pitches[i];
                notes.push_back({barStart + positions[i], lengths[i] * 0.92, pitch,
                                 Velocity(plan, height, positions[i], lengths[i], pitch - prior)});
                prior = pitch;
            }
        }
    }

private:
    template <typename T> const T& Pick(const std::vector<T>& options) {
        return options[static_cast<std::size_t>(random_.Below(static_cast<int>(options.size())))];
    }

    // `move`: semitones from the note before.
    int Velocity(const PlannedBar& plan, double height, double position, double length, int move) {
        int velocity = 84 + plan.dynamics + static_cast<int>(std::lround(10.0 * height));
        if (IsStrongBeat(position, style_.beatsPerBar)) {
            velocity += 10;
        } else if (IsOffBeat(position) && length >= 1.0) {
            velocity += 10; // a syncopation is pushed
        }
        if (move > 2 && height > 0.8) {
            velocity += 6; // a leap up to the high point
        }
        return std::clamp(velocity + random_.Below(7) - 3, 40, 124);
    }

    bool NeedsChordTone(double position, double length) const {
        return IsStrongBeat(position, style_.beatsPerBar) || length >= 1.5;
    }

    // The motif's notes on the bar's chord: it starts on the chord tone that
    // joins the line best and stays in range nearest the contour; notes on
    // downbeats or held long move on to the next chord tone the way they go.
    std::vector<int> PlaceMotif(const std::vector<int>& shape, const std::vector<double>& positions,
                                const std::vector<double>& lengths, int degree, double height) {
        const Key& key = style_.key;
        const int low = style_.melodyLow;
        const int high = low + 19;
        const std::vector<int> scale =
            PitchesInRange(key, ScaleSteps(key, key.minor && degree == 4), low - 24, high + 24);
        const std::vector<int> chord =
            PitchesInRange(key, ChordSteps(key, degree), low - 24, high + 24);
        const auto isChordTone = [&chord](int pitch) {
            return std::find(chord.begin(), chord.end(), pitch) != chord.end();
        };
        const double target = low + 3.0 + lift_ + 10.0 * height;
        std::vector<int> best;
        double bestCost = std::numeric_limits<double>::max();
        for (int anchor : PitchesInRange(key, ChordSteps(key, degree), low, high)) {
            const auto first = std::find(scale.begin(), scale.end(), anchor) - scale.begin();
            std::vector<int> pitches;
            for (std::size_t i = 0; i < shape.size(); ++i) {
                const auto at =
                    std::clamp<std::ptrdiff_t>(first + shape[i], 0, std::ssize(scale) - 1);
                int pitch = scale[static_cast<std::size_t>(at)];
                // A passing note may fall on the bar's third beat; only the
                // downbeat and long notes must be chord tones.
                const bool needsChordTone = positions[i] == 0.0 || lengths[i] >= 1.5;
                if (i > 0 && needsChordTone && !isChordTone(pitch)) {
                    const auto step = std::clamp<std::ptrdiff_t>(
                        at + (pitch >= pitches.back() ? 1 : -1), 0, std::ssize(scale) - 1);
                    pitch = scale[static_cast<std::size_t>(step)];
                }
                pitches.push_back(pitch);
            }
            double cost = 1.5 * IntervalCost(anchor - previous_) + random_.Between(0.0, 1.0);
            double sum = 0.0;
            for (std::size_t i = 0; i < pitches.size(); ++i) {
                sum += pitches[i];
                cost += 3.0 * std::max({0, low - pitches[i], pitches[i] - high});
                if (i > 0 && std::abs(pitches[i] - pitches[i - 1]) == 6) {
                    cost += 3.0; // a tritone is hard to sing
                }
            }
            cost += 0.25 * std::abs(sum / static_cast<double>(pitches.size()) - target);
            if (cost < bestCost) {
                bestCost = cost;
                best = pitches;
            }
        }
        lastMove_ =
            best.size() > 1 ? best.back() - best[best.size() - 2] : best.front() - previous_;
        previous_ = best.back();
        return best;
    }

    int ChoosePitch(int degree, double height, double position, double length, bool closing) {
        const Key& key = style_.key;
        const bool chordTone = NeedsChordTone(position, length) || closing;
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
    std::vector<Motif> bars_; // the phrase's eight bars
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
