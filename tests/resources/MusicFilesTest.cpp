// The music: standard MIDI files of one to two minutes, each with its own
// tempo and instruments, with melody, chords, bass and drums.

#include "tests/resources/ResourceFolder.h"
#include "tests/resources/ResourceReaders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>

namespace zandrel::test {
namespace {

constexpr int kPieces = 6;

TEST(MusicFiles, EveryPieceParsesAndLastsOneToTwoMinutes) {
    for (int number = 1; number <= kPieces; ++number) {
        SCOPED_TRACE(number);
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        EXPECT_EQ(piece.format, 1);
        EXPECT_GE(piece.trackCount, 2);
        EXPECT_GE(piece.seconds, 60.0);
        EXPECT_LE(piece.seconds, 120.0);
    }
}

TEST(MusicFiles, EveryPiecePlaysMelodyChordsBassAndDrums) {
    for (int number = 1; number <= kPieces; ++number) {
        SCOPED_TRACE(number);
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        EXPECT_GE(piece.noteChannels.size(), 4u);
        EXPECT_NE(std::find(piece.noteChannels.begin(), piece.noteChannels.end(), 9),
                  piece.noteChannels.end())
            << "no drums";
    }
}

TEST(MusicFiles, PiecesDifferInTempoAndInstruments) {
    std::set<int> tempos;
    std::set<std::vector<int>> instrumentations;
    for (int number = 1; number <= kPieces; ++number) {
        const MidiSummary piece = ReadMidi(NumberedResource(number, "mid"));
        ASSERT_EQ(piece.tempos.size(), 1u);
        tempos.insert(piece.tempos.front());
        instrumentations.insert(piece.programs);
    }
    EXPECT_EQ(tempos.size(), static_cast<std::size_t>(kPieces));
    EXPECT_EQ(instrumentations.size(), static_cast<std::size_t>(kPieces));
}

} // namespace
} // namespace zandrel::test
