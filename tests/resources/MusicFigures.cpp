/*
 * Turns the note list of a MIDI piece into the numbers the music tests check. MeasureMusic splits
 * the notes by channel into sorted parts, then walks them bar by bar and in eight-bar sections.
 * The helpers reduce a span of ticks to a value that can be compared, such as onsets, a motif or a
 * level, and sets of these values count how many distinct ones occur. Spans are half-open and
 * offsets count from the span's start, so the same music at two places gives equal values. Nothing
 * is kept between calls.
 */
#include "tests/resources/MusicFigures.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <tuple>

namespace zandrel::test {

namespace {

// The remainder takes the sign of its left side, so differences of pitches need the second step:
// -7 gives -7, then 5.
int PitchClass(int pitch) {
    return ((pitch % 12) + 12) % 12;
}

// Copies one channel's notes in order of start, then pitch. MotifOf, the step and leap count and
// melody.front() rely on this order.
std::vector<MidiNote> NotesOf(const MidiSummary& piece, int channel) {
    std::vector<MidiNote> notes;
    std::copy_if(piece.notes.begin(), piece.notes.end(), std::back_inserter(notes),
                 [channel](const MidiNote& note) { return note.channel == channel; });
    std::sort(notes.begin(), notes.end(), [](const MidiNote& a, const MidiNote& b) {
        return a.start != b.start ? a.start < b.start : a.pitch < b.pitch;
    });
    return notes;
}

// The mean power of a part over the piece in dB, as a General MIDI synthesiser
// turns velocity and channel volume into gain (40 log10 of each over 127).
double LevelDb(const MidiSummary& piece, const std::vector<MidiNote>& notes, int channel) {
    // Squared here and multiplied by the squared velocity, this gives an amplitude. 20 log10 of a
    // square is the 40 log10 above, so halving a velocity costs about 12 dB.
    const double volume = std::pow(piece.volumes[static_cast<std::size_t>(channel)] / 127.0, 2.0);
    double energy = 0.0;
    for (const MidiNote& note : notes) {
        const double amplitude = std::pow(note.velocity / 127.0, 2.0) * volume;
        // Power times length in ticks, so long notes weigh more and notes sounding together add
        // up.
        energy += amplitude * amplitude * (note.end - note.start);
    }
    // Divides by the whole piece, rests included, so a sparse part comes out quieter. A part
    // without notes gives minus infinity.
    return 10.0 * std::log10(energy / piece.endTick);
}

// A note no longer sounds at its own end tick, so of two joined notes the later one is found. The
// result points into the given vector and lives only as long as that does; null means silence.
const MidiNote* SoundingAt(const std::vector<MidiNote>& notes, std::uint32_t tick) {
    for (const MidiNote& note : notes) {
        if (note.start <= tick && tick < note.end) {
            return &note;
        }
    }
    return nullptr;
}

// The distance between the 10th and 90th percentile, so that a single extreme bar counts for
// little. Takes a copy because it sorts.
double Spread(std::vector<double> values) {
    if (values.size() < 2) {
        return 0.0;
    }
    std::sort(values.begin(), values.end());
    const auto at = [&values](double share) {
        // The index is cut down to a whole number: of ten values, 0.9 * 9 = 8.1 picks index 8 and
        // 0.1 * 9 = 0.9 picks index 0.
        return values[static_cast<std::size_t>(share * static_cast<double>(values.size() - 1))];
    };
    return at(0.9) - at(0.1);
}

// An empty list gives 0, so a melody with no notes on one kind of beat still has a defined accent
// lift.
double Mean(const std::vector<int>& values) {
    double sum = 0.0;
    for (int value : values) {
        sum += value;
    }
    return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// The mean velocity of each bar that has notes.
std::vector<double> BarMeans(const std::vector<MidiNote>& notes, std::uint32_t barTicks) {
    // Only bars in which a note starts get an entry; silent bars therefore don't pull the spread
    // down.
    std::map<std::uint32_t, std::vector<int>> bars;
    for (const MidiNote& note : notes) {
        bars[note.start / barTicks].push_back(note.velocity);
    }
    std::vector<double> means;
    for (const auto& [bar, velocities] : bars) {
        means.push_back(Mean(velocities));
    }
    return means;
}

// What starts within [from, to): offsets from `from` and keys.
std::vector<std::pair<std::uint32_t, int>> Onsets(const std::vector<MidiNote>& notes,
                                                  std::uint32_t from, std::uint32_t to) {
    // The set sorts and drops doubles, so two bars with the same onsets are equal whatever the
    // order of their notes. Velocity and length are ignored.
    std::set<std::pair<std::uint32_t, int>> onsets;
    for (const MidiNote& note : notes) {
        if (note.start >= from && note.start < to) {
            onsets.insert({note.start - from, note.pitch});
        }
    }
    return {onsets.begin(), onsets.end()};
}

std::vector<std::uint32_t> Times(const std::vector<std::pair<std::uint32_t, int>>& onsets) {
    // The tones of a chord fall together here: (0, 60), (0, 64), (8, 60) leaves 0 and 8.
    std::set<std::uint32_t> times;
    for (const auto& [time, key] : onsets) {
        times.insert(time);
    }
    return {times.begin(), times.end()};
}

// A bar's motif as a listener remembers it: when the notes start and
// whether each goes up, down or stays.
std::vector<int> MotifOf(const std::vector<MidiNote>& melody, std::uint32_t from,
                         std::uint32_t to) {
    // Start offsets with a direction after each but the first: 60, 62, 64 on ticks 0, 1, 2 gives
    // 0, 1, 1, 2, 1. The same figure on 62, 64, 66 gives the same list, so a transposed motif is
    // recognised.
    std::vector<int> motif;
    const MidiNote* previous = nullptr;
    for (const MidiNote& note : melody) {
        if (note.start < from || note.start >= to) {
            continue;
        }
        motif.push_back(static_cast<int>(note.start - from));
        if (previous) {
            motif.push_back(note.pitch > previous->pitch   ? 1
                            : note.pitch < previous->pitch ? -1
                                                           : 0);
        }
        previous = &note;
    }
    return motif;
}

// A bar is a break when the band only strikes its downbeat and the melody goes on.
bool IsBreak(const MidiSummary& piece, std::uint32_t from, std::uint32_t to) {
    int melodyAfter = 0;
    for (const MidiNote& note : piece.notes) {
        // Skips the downbeat itself. Only starts are looked at, so a chord struck there may ring
        // on through a break.
        if (note.start <= from || note.start >= to) {
            continue;
        }
        if (note.channel != kMelodyChannel) {
            return false;
        }
        ++melodyAfter;
    }
    return melodyAfter > 0;
}

// The mean power of everything that starts within [from, to), in dB, as a
// General MIDI synthesiser turns velocity and channel volume into gain.
double SpanLevelDb(const MidiSummary& piece, std::uint32_t from, std::uint32_t to) {
    double energy = 0.0;
    for (const MidiNote& note : piece.notes) {
        if (note.start >= from && note.start < to) {
            // Multiplying before squaring gives the same amplitude as in LevelDb.
            const double volume = piece.volumes[static_cast<std::size_t>(note.channel)] / 127.0;
            const double amplitude = std::pow(note.velocity / 127.0 * volume, 2.0);
            // Cuts a note off at the end of the span. One that began before the span is not
            // counted, even if it still sounds.
            energy += amplitude * amplitude * (std::min(note.end, to) - note.start);
        }
    }
    // The floor keeps the level of a silent section finite, so that the spread between sections
    // can be computed.
    return 10.0 * std::log10(std::max(energy, 1e-12) / (to - from));
}

} // namespace

// Tries each tone as the root: it needs a third of 3 or 4 semitones and a fifth of 7, or of 6 over
// a minor third.
std::optional<int> TriadRoot(std::vector<int> pitchClasses) {
    for (int& pitchClass : pitchClasses) {
        pitchClass = PitchClass(pitchClass);
    }
    const std::set<int> tones(pitchClasses.begin(), pitchClasses.end());
    // Doubled tones have merged by now: 57, 61, 64, 69 become 1, 4, 9 and still form a triad.
    if (tones.size() != 3) {
        return std::nullopt;
    }
    // For 59, 62, 65 the tones are 2, 5, 11: 2 lacks a fifth, 5 lacks a third, and 11 has 2 and 5
    // above it, so B is the root. An augmented triad (0, 4, 8) finds none.
    for (int root : tones) {
        const bool third = tones.contains((root + 3) % 12) || tones.contains((root + 4) % 12);
        const bool fifth = tones.contains((root + 7) % 12) ||
                           (tones.contains((root + 3) % 12) && tones.contains((root + 6) % 12));
        if (third && fifth) {
            return root;
        }
    }
    return std::nullopt;
}

MusicFigures MeasureMusic(const MidiSummary& piece) {
    MusicFigures figures;
    const std::vector<MidiNote> melody = NotesOf(piece, kMelodyChannel);
    const std::vector<MidiNote> chords = NotesOf(piece, kChordChannel);
    const std::vector<MidiNote> bass = NotesOf(piece, kBassChannel);
    const std::vector<MidiNote> drums = NotesOf(piece, kDrumChannel);
    const auto quarter = static_cast<std::uint32_t>(piece.ticksPerQuarter);
    // Divisor for the bar and section arithmetic below, so the piece must state a quarter length
    // and a metre above zero.
    const std::uint32_t barTicks = quarter * static_cast<std::uint32_t>(piece.beatsPerBar);
    // Rounds down: an incomplete last bar is not counted.
    figures.bars = static_cast<int>(piece.endTick / barTicks);

    int above = 0;
    for (const MidiNote& note : melody) {
        // Stays 0 where no chord sounds, so a melody note over silence counts as above. Equal
        // pitch does not.
        int highest = 0;
        for (const MidiNote& chord : chords) {
            if (chord.start < note.end && note.start < chord.end) {
                highest = std::max(highest, chord.pitch);
            }
        }
        above += note.pitch > highest ? 1 : 0;
    }
    figures.melodyAboveChords = melody.empty() ? 0.0 : static_cast<double>(above) / melody.size();
    figures.melodyOverChordsDb =
        LevelDb(piece, melody, kMelodyChannel) - LevelDb(piece, chords, kChordChannel);

    std::vector<int> roots;
    for (int bar = 0; bar < figures.bars; ++bar) {
        const std::uint32_t start = static_cast<std::uint32_t>(bar) * barTicks;
        std::vector<int> classes;
        // Gathers what starts anywhere in the bar, so a broken chord is recognised too, but a
        // chord held over from the bar before is not.
        for (const auto& [time, pitch] : Onsets(chords, start, start + barTicks)) {
            classes.push_back(pitch);
        }
        const std::optional<int> root = TriadRoot(classes);
        // Keeps one entry per bar, -1 without a triad, so that front and back are the first and
        // last bar.
        roots.push_back(root.value_or(-1));
        if (!root) {
            continue;
        }
        ++figures.chordBars;
        // Looks for a sounding note and not a start, so a bass note held over the bar line counts.
        const MidiNote* downbeat = SoundingAt(bass, start);
        figures.rootedDownbeats += downbeat && PitchClass(downbeat->pitch) == *root ? 1 : 0;
        if (piece.beatsPerBar == 4) {
            const MidiNote* middle = SoundingAt(bass, start + 2 * quarter);
            // Semitones above the root; a silent bass passes as 0. D (38) over G (7) gives 31, so
            // 7, a fifth; 6 is the fifth of a diminished triad.
            const int step = middle ? PitchClass(middle->pitch - *root) : 0;
            figures.strayMiddleBeats += step == 0 || step == 7 || step == 6 ? 0 : 1;
        }
    }

    figures.melodyDynamicRange = Spread(BarMeans(melody, barTicks));
    figures.chordDynamicRange = Spread(BarMeans(chords, barTicks));
    std::vector<int> strong;
    std::vector<int> other;
    for (const MidiNote& note : melody) {
        const std::uint32_t offset = note.start % barTicks;
        // Beats 1 and 3 in a four-beat bar, only the downbeat in other metres.
        const bool isStrong = offset == 0 || (piece.beatsPerBar == 4 && offset == 2 * quarter);
        (isStrong ? strong : other).push_back(note.velocity);
    }
    figures.accentLift = Mean(strong) - Mean(other);
    figures.heldChords = std::any_of(chords.begin(), chords.end(), [&](const MidiNote& note) {
        // Three beats or more in 4/4, which leaves room for a chord released before the next bar.
        return note.end - note.start >= barTicks - quarter;
    });

    std::set<std::vector<std::pair<std::uint32_t, int>>> drumBars;
    for (int bar = 0; bar < figures.bars; ++bar) {
        const std::uint32_t start = static_cast<std::uint32_t>(bar) * barTicks;
        // A bar without drums is an empty list and counts as one pattern.
        drumBars.insert(Onsets(drums, start, start + barTicks));
    }
    figures.drumBarPatterns = static_cast<int>(drumBars.size());

    std::set<std::pair<std::vector<std::uint32_t>, std::vector<std::pair<std::uint32_t, int>>>>
        arrangements;
    std::set<std::vector<std::uint32_t>> rhythms;
    const std::uint32_t sectionTicks = 8 * barTicks;
    // Runs over complete sections only; bars left over at the end are not looked at.
    for (std::uint32_t section = 0; section + sectionTicks <= piece.endTick;
         section += sectionTicks) {
        // The section's second bar: past any crash, before any turn or fill.
        const std::uint32_t second = section + barTicks;
        // Chords go in by time alone, so new harmonies in the same rhythm are no new arrangement,
        // while drums also go in by key.
        arrangements.insert({Times(Onsets(chords, second, second + barTicks)),
                             Onsets(drums, second, second + barTicks)});
        rhythms.insert(Times(Onsets(melody, section, section + sectionTicks)));
        const MidiNote* highest = nullptr;
        for (const MidiNote& note : melody) {
            // The strict comparison keeps the first of several equally high notes as the peak.
            if (note.start >= section && note.start < section + sectionTicks &&
                (!highest || note.pitch > highest->pitch)) {
                highest = &note;
            }
        }
        figures.highPointBars.push_back(
            highest ? static_cast<int>((highest->start - section) / barTicks) : -1);
    }
    figures.sectionArrangements = static_cast<int>(arrangements.size());

    int steps = 0;
    int leaps = 0;
    for (std::size_t i = 1; i < melody.size(); ++i) {
        const int move = std::abs(melody[i].pitch - melody[i - 1].pitch);
        // Repeated notes and moves of 3 or 4 semitones count as neither step nor leap, so the two
        // shares need not add up to 1.
        steps += move == 1 || move == 2 ? 1 : 0;
        leaps += move >= 5 ? 1 : 0;
    }
    // There is one move fewer than there are notes; a single note would divide by zero.
    if (melody.size() > 1) {
        figures.stepShare = static_cast<double>(steps) / static_cast<double>(melody.size() - 1);
        figures.leapShare = static_cast<double>(leaps) / static_cast<double>(melody.size() - 1);
    }

    int motifBars = 0;
    int returning = 0;
    std::set<std::tuple<bool, bool, bool>> textures;
    std::vector<double> sectionLevels;
    for (std::uint32_t section = 0; section + sectionTicks <= piece.endTick;
         section += sectionTicks) {
        std::vector<std::vector<int>> motifs;
        // The section's last two bars are left out, so a closing turn does not lower the share.
        for (std::uint32_t bar = 0; bar < 6; ++bar) {
            const std::uint32_t start = section + bar * barTicks;
            motifs.push_back(MotifOf(melody, start, start + barTicks));
        }
        for (std::size_t bar = 0; bar < motifs.size(); ++bar) {
            ++motifBars;
            // The count includes the bar itself, so more than 1 means another bar has the same
            // motif. Three alike out of six give 0.5; empty bars match each other as well.
            returning += std::count(motifs.begin(), motifs.end(), motifs[bar]) > 1 ? 1 : 0;
        }
        // The texture of the section's body, past its first bar and before its close.
        const auto plays = [&](const std::vector<MidiNote>& part) {
            // Covers starts in bars 1 to 5 of the section, counted from 0, so a lone crash on its
            // first beat or a closing fill doesn't make the drums part of the texture.
            return std::any_of(part.begin(), part.end(), [&](const MidiNote& note) {
                return note.start >= section + barTicks && note.start < section + 6 * barTicks;
            });
        };
        bool hasBreak = false;
        for (std::uint32_t bar = 0; bar < 8; ++bar) {
            const std::uint32_t start = section + bar * barTicks;
            // One break in any of the eight bars is enough to set the section apart.
            hasBreak = hasBreak || IsBreak(piece, start, start + barTicks);
        }
        textures.insert({plays(drums), plays(NotesOf(piece, kCounterChannel)), hasBreak});
        sectionLevels.push_back(SpanLevelDb(piece, section, section + sectionTicks));
    }
    figures.motifReturns = motifBars ? static_cast<double>(returning) / motifBars : 0.0;
    figures.sectionTextures = static_cast<int>(textures.size());
    // A piece shorter than eight bars has no levels, and the extremes of an empty list must not be
    // read.
    if (!sectionLevels.empty()) {
        figures.sectionLevelSpread = *std::max_element(sectionLevels.begin(), sectionLevels.end()) -
                                     *std::min_element(sectionLevels.begin(), sectionLevels.end());
    }
    figures.sectionRhythms = static_cast<int>(rhythms.size());

    // Stays 0 if the first or last bar has no triad. From G (7) back to C (0), -7 becomes 5.
    if (!roots.empty() && roots.front() >= 0 && roots.back() >= 0) {
        figures.lastChordStepToFirst = PitchClass(roots.front() - roots.back());
    }
    if (!melody.empty()) {
        // Finds the first note with the latest start, which in this order is the lowest if several
        // start together.
        const auto last = std::max_element(
            melody.begin(), melody.end(),
            [](const MidiNote& a, const MidiNote& b) { return a.start < b.start; });
        figures.lastMelodyStepToFirst = melody.front().pitch - last->pitch;
        std::uint32_t lastEnd = 0;
        for (const MidiNote& note : melody) {
            // An earlier note may ring longer than the one that starts last, so every end is
            // looked at.
            lastEnd = std::max(lastEnd, note.end);
        }
        // The end is capped first because the ticks are unsigned: a note past the end would wrap
        // round to a huge rest, and gives 0 this way.
        figures.melodyRestAtEnd =
            static_cast<double>(piece.endTick - std::min(lastEnd, piece.endTick)) / quarter;
    }
    // A note ending exactly on the last tick does not count.
    figures.soundsPastEnd =
        std::any_of(piece.notes.begin(), piece.notes.end(),
                    [&piece](const MidiNote& note) { return note.end > piece.endTick; });
    return figures;
}

} // namespace zandrel::test
