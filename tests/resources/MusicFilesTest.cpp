// The music: at least ten standard MIDI files of one to two minutes, each
// with its own tempo and instruments, with melody, chords, bass, drums and a
// counter-melody, and the figures of what a listener hears: a melody above
// and louder than its accompaniment, a bass on the chords' roots, loudness
// that moves, sections arranged and textured differently, a tune that moves
// mostly by step but leaps where it lifts and whose motifs come back, and an
// end that leads back into the start.

#include "tests/resources/MusicFigures.h"
#include "tests/resources/ResourceFolder.h"
#include "tests/resources/ResourceReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iomanip>
#include <iostream>
#include <set>

namespace zandrel::test {
namespace {

// The pieces the game finds: 01.mid, 02.mid, ... up to the first gap.
int PieceCount() {
    int count = 0;
    while (std::filesystem::exists(NumberedResource(count + 1, "mid"))) {
        ++count;
    }
    return count;
}

TEST(MusicFiles, AtLeastTenPieces) {
    EXPECT_GE(PieceCount(), 10);
}

TEST(MusicFiles, EveryPieceParsesAndLastsOneToTwoMinutes) {
    for (int number = 1; number <= PieceCount(); ++number) {
        SCOPED_TRACE(number);
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        EXPECT_EQ(piece.format, 1);
        EXPECT_GE(piece.trackCount, 2);
        EXPECT_GE(piece.seconds, 60.0);
        EXPECT_LE(piece.seconds, 120.0);
    }
}

TEST(MusicFiles, EveryPiecePlaysMelodyChordsBassDrumsAndCounterMelody) {
    for (int number = 1; number <= PieceCount(); ++number) {
        SCOPED_TRACE(number);
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        for (int channel :
             {kMelodyChannel, kChordChannel, kBassChannel, kDrumChannel, kCounterChannel}) {
            EXPECT_NE(std::find(piece.noteChannels.begin(), piece.noteChannels.end(), channel),
                      piece.noteChannels.end())
                << "nothing on channel " << channel;
        }
    }
}

TEST(MusicFiles, PiecesDifferInTempoAndInstruments) {
    std::set<int> tempos;
    std::set<std::vector<int>> instrumentations;
    for (int number = 1; number <= PieceCount(); ++number) {
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        ASSERT_EQ(piece.tempos.size(), 1u);
        tempos.insert(piece.tempos.front());
        instrumentations.insert(piece.programs);
    }
    EXPECT_EQ(tempos.size(), static_cast<std::size_t>(PieceCount()));
    EXPECT_EQ(instrumentations.size(), static_cast<std::size_t>(PieceCount()));
}

struct TriadCase {
    const char* name;
    std::vector<int> pitches;
    std::optional<int> root;
};

TEST(MusicFigures, TriadRootInAnyInversionAndOctave) {
    const std::vector<TriadCase> cases{
        {"C major, root position", {60, 64, 67}, 0},
        {"C major, first inversion", {52, 55, 60}, 0},
        {"A minor, second inversion", {64, 69, 72}, 9},
        {"B diminished", {59, 62, 65}, 11},
        {"broken, with the root doubled", {57, 61, 64, 69}, 9},
        {"two tones only", {60, 67}, std::nullopt},
        {"a cluster", {60, 62, 64}, std::nullopt},
    };
    for (const TriadCase& triad : cases) {
        EXPECT_EQ(TriadRoot(triad.pitches), triad.root) << triad.name;
    }
}

// Two bars of 4/4: C major, then G major whose bass starts on its fifth while
// the melody dips under the chord; the measure must see both faults.
TEST(MusicFigures, SeeABassOffTheRootAndAMelodyUnderItsChord) {
    MidiSummary piece;
    piece.ticksPerQuarter = 4;
    piece.beatsPerBar = 4;
    piece.endTick = 32;
    piece.volumes[kChordChannel] = 64;
    for (int pitch : {60, 64, 67}) {
        piece.notes.push_back({kChordChannel, pitch, 60, 0, 16});
    }
    for (int pitch : {59, 62, 67}) {
        piece.notes.push_back({kChordChannel, pitch, 60, 16, 32});
    }
    piece.notes.push_back({kBassChannel, 36, 90, 0, 16});
    piece.notes.push_back({kBassChannel, 38, 90, 16, 32});
    piece.notes.push_back({kMelodyChannel, 72, 100, 0, 16});
    piece.notes.push_back({kMelodyChannel, 65, 100, 16, 32});

    const MusicFigures figures = MeasureMusic(piece);
    EXPECT_EQ(figures.chordBars, 2);
    EXPECT_EQ(figures.rootedDownbeats, 1);
    EXPECT_EQ(figures.strayMiddleBeats, 0); // D is G's fifth
    EXPECT_DOUBLE_EQ(figures.melodyAboveChords, 0.5);
    EXPECT_EQ(figures.lastChordStepToFirst, 5); // G leads to C
    EXPECT_GT(figures.melodyOverChordsDb, 0.0);
}

// Two eight-bar sections of 4/4 with the same melody: bars 0, 2 and 4 play
// one motif (three notes rising) on three pitches, the others differ, some
// moves leap; the chords strike on beats 1 and 3, but in the first section
// they stop after bar 6's downbeat while the melody goes on (a break).
TEST(MusicFigures, SeeReturningMotifsLeapsAndABreak) {
    MidiSummary piece;
    piece.ticksPerQuarter = 1;
    piece.beatsPerBar = 4;
    piece.endTick = 64;
    const std::vector<std::vector<int>> bars{{60, 62, 64}, {70, 65, 67}, {62, 64, 66}, {72, 70, 69},
                                             {64, 66, 68}, {67, 67},     {65, 64, 62}, {60}};
    for (std::uint32_t section : {0u, 32u}) {
        for (std::uint32_t bar = 0; bar < bars.size(); ++bar) {
            const std::uint32_t spacing = bars[bar].size() == 2 ? 2 : 1;
            for (std::uint32_t i = 0; i < bars[bar].size(); ++i) {
                const std::uint32_t start = section + 4 * bar + spacing * i;
                piece.notes.push_back({kMelodyChannel, bars[bar][i], 100, start, start + 1});
            }
            for (std::uint32_t beat : {0u, 2u}) {
                if (section > 0 || bar != 6 || beat == 0) {
                    const std::uint32_t start = section + 4 * bar + beat;
                    piece.notes.push_back({kChordChannel, 48, 60, start, start + 1});
                }
            }
        }
    }

    const MusicFigures figures = MeasureMusic(piece);
    EXPECT_DOUBLE_EQ(figures.motifReturns, 0.5);
    // 20 moves in each section, 14 steps and 5 leaps, and a repeat between them.
    EXPECT_NEAR(figures.stepShare, 28.0 / 41.0, 1e-9);
    EXPECT_NEAR(figures.leapShare, 10.0 / 41.0, 1e-9);
    EXPECT_EQ(figures.sectionTextures, 2);
}

TEST(MusicFiles, EveryPieceSoundsLikeMusic) {
    std::cout
        << "piece      s  above  mel-dB  roots  stray  dyn(mel/chd)  accent  swell  drums  arr  "
           "rhythms  peaks      end(chord/step/rest)  steps  leaps  motifs  textures  "
           "levels\n";
    std::set<int> highPoints;
    std::set<std::vector<int>> peakShapes;
    for (int number = 1; number <= PieceCount(); ++number) {
        SCOPED_TRACE(number);
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        const MusicFigures f = MeasureMusic(piece);
        std::cout << std::fixed << std::setprecision(1) << std::setw(5) << number << std::setw(7)
                  << piece.seconds << std::setw(6) << 100.0 * f.melodyAboveChords << "%"
                  << std::setw(7) << f.melodyOverChordsDb << std::setw(5) << f.rootedDownbeats
                  << "/" << f.chordBars << std::setw(5) << f.strayMiddleBeats << std::setw(8)
                  << f.melodyDynamicRange << "/" << f.chordDynamicRange << std::setw(9)
                  << f.accentLift << std::setw(6) << piece.expressionChanges[kChordChannel]
                  << std::setw(6) << f.drumBarPatterns << std::setw(5) << f.sectionArrangements
                  << std::setw(7) << f.sectionRhythms << "   ";
        for (int bar : f.highPointBars) {
            std::cout << bar;
            highPoints.insert(bar);
        }
        peakShapes.insert(f.highPointBars);
        std::cout << std::setw(8) << f.lastChordStepToFirst << "/" << f.lastMelodyStepToFirst << "/"
                  << f.melodyRestAtEnd << std::setw(12) << 100.0 * f.stepShare << "%"
                  << std::setw(6) << 100.0 * f.leapShare << "%" << std::setw(7)
                  << 100.0 * f.motifReturns << "%" << std::setw(6) << f.sectionTextures
                  << std::setw(10) << f.sectionLevelSpread << " dB\n";

        // The melody is the voice one follows: above the chords and louder.
        EXPECT_GE(f.melodyAboveChords, 0.98);
        EXPECT_GE(f.melodyOverChordsDb, 6.0);
        // The bass holds the harmony: the root on every downbeat, root or fifth mid-bar.
        EXPECT_EQ(f.chordBars, f.bars);
        EXPECT_EQ(f.rootedDownbeats, f.chordBars);
        EXPECT_EQ(f.strayMiddleBeats, 0);
        // Loudness moves with the phrases and stresses the strong beats.
        EXPECT_GE(f.melodyDynamicRange, 10.0);
        EXPECT_GE(f.chordDynamicRange, 6.0);
        EXPECT_GE(f.accentLift, 4.0);
        if (f.heldChords) { // a held chord swells with the phrase rather than standing still
            EXPECT_GE(piece.expressionChanges[kChordChannel], 8);
        }
        // Grooves, turns and fills; the B sections sound different from the A sections.
        EXPECT_GE(f.drumBarPatterns, 4);
        EXPECT_GE(f.sectionArrangements, 2);
        EXPECT_GE(f.sectionRhythms, 2);
        // The end leads back: dominant to tonic, the melody steps into its first note.
        EXPECT_EQ(f.lastChordStepToFirst, 5);
        EXPECT_LE(std::abs(f.lastMelodyStepToFirst), 2);
        EXPECT_LE(f.melodyRestAtEnd, 0.5);
        EXPECT_FALSE(f.soundsPastEnd);
        EXPECT_EQ(piece.restruckNotes, 0) << "a note starts over one of its pitch still sounding";
        // A tune: mostly steps, but leaps of a fourth or more where it lifts
        // off, and bar motifs that come back within the phrase.
        EXPECT_GE(f.stepShare, 0.4);
        EXPECT_GE(f.leapShare, 0.05);
        EXPECT_LE(f.leapShare, 0.25);
        EXPECT_GE(f.motifReturns, 0.5);
        // Sections change the texture (drums out, a counter-melody, a break)
        // and the loudness, so an evening's listening does not stand still.
        EXPECT_GE(f.sectionTextures, 3);
        EXPECT_GE(f.sectionLevelSpread, 5.0);
    }
    // Phrases peak early, in the middle or late, not all in one place.
    EXPECT_GE(highPoints.size(), 4u);
    EXPECT_GE(peakShapes.size(), static_cast<std::size_t>(PieceCount()) - 1);
}

} // namespace
} // namespace zandrel::test
