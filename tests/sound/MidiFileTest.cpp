/*
 * Checks that a piece's length in seconds follows from its bytes, and that plain MIDI data comes
 * back out of a RIFF wrapper. Good input is built with the fixtures; bad input is cut from it,
 * altered or written out as bytes. Damaged data must give an empty optional, a foreign file an
 * empty array.
 */
#include "sound/MidiFile.h"
#include "tests/sound/MidiFixtures.h"

#include <gtest/gtest.h>

namespace zandrel::sound {
namespace {

using test::MidiFile;
using test::MidiTrack;
using test::RiffMidi;

// 960 ticks at the fixture's default of 480 a quarter. With no tempo event MIDI assumes 500000
// microseconds a quarter, so this lasts one second.
QByteArray TwoHalfSecondNotes() {
    return MidiFile({MidiTrack().Note(0, 60, 480).Note(0, 64, 480).End(0)});
}

struct LengthCase {
    const char* name;
    QByteArray file;
    double seconds;
};

void PrintTo(const LengthCase& test, std::ostream* out) {
    *out << test.name;
}

class MidiLengthOf : public testing::TestWithParam<LengthCase> {};

TEST_P(MidiLengthOf, FollowsTicksTempoAndTracks) {
    const std::optional<double> seconds = MidiLengthSeconds(GetParam().file);
    ASSERT_TRUE(seconds.has_value());
    EXPECT_NEAR(*seconds, GetParam().seconds, 1e-9);
}

// TempoChanges takes 480 ticks at 1 s a quarter, then 960 at 0.25 s: 1.0 + 0.5 = 1.5 s. In
// TempoTrackAndLongerNoteTrack 1920 + 480 ticks make five quarters of 0.25 s, 1.25 s.
INSTANTIATE_TEST_SUITE_P(
    Pieces, MidiLengthOf,
    testing::Values(LengthCase{"DefaultTempo", TwoHalfSecondNotes(), 1.0},
                    LengthCase{"TempoChanges",
                               MidiFile({MidiTrack()
                                             .Tempo(0, 1000000)
                                             .Note(0, 60, 480)
                                             .Tempo(0, 250000)
                                             .Note(0, 62, 960)
                                             .End(0)}),
                               1.5},
                    // Tempo in the first track, notes in the second; the rest before the
                    // end marker belongs to the piece.
                    LengthCase{"TempoTrackAndLongerNoteTrack",
                               MidiFile({MidiTrack().Tempo(0, 250000).End(0),
                                         MidiTrack().Note(0, 60, 1920).End(480)}),
                               1.25},
                    LengthCase{"LongestTrackWins",
                               MidiFile({MidiTrack().Note(0, 60, 960).End(0),
                                         MidiTrack().Note(0, 48, 480).End(0)}),
                               1.0},
                    LengthCase{"NoEndMarker", MidiFile({MidiTrack().Note(240, 60, 240)}), 0.5},
                    // 25 frames a second, 40 ticks a frame.
                    LengthCase{"SmpteTime",
                               MidiFile({MidiTrack().Note(0, 60, 1000).End(0)}, 0xE728), 1.0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(MidiLengthOfDamagedData, IsUnknown) {
    const QByteArray good = TwoHalfSecondNotes();
    QByteArray noStatus = MidiFile({MidiTrack().End(0)});
    // The end event fills the last four bytes, so these three become the track's start: delta 0,
    // then 3C where a status byte must stand.
    noStatus.insert(noStatus.size() - 4, QByteArray("\x00\x3C\x40", 3)); // data with no status
    // 14 bytes are just the header chunk, which still announces one track. The cut at 30 below
    // leaves 8 of the track's 20 bytes.
    QByteArray missingTrack = good.left(14);
    for (const QByteArray& damaged :
         {QByteArray(), QByteArray("MThd and no more"), good.left(30), noStatus, missingTrack})
        EXPECT_FALSE(MidiLengthSeconds(damaged).has_value()) << damaged.toHex().toStdString();
}

TEST(StandardMidiData, ComesOutOfARiffMidiFile) {
    const QByteArray midi = TwoHalfSecondNotes();
    EXPECT_EQ(StandardMidiData(midi), midi);
    EXPECT_EQ(StandardMidiData(RiffMidi(midi)), midi);
    QByteArray withOtherChunk = RiffMidi(midi);
    // Offset 12 lies just past the RMID tag, so a chunk to skip comes before the data chunk.
    withOtherChunk.insert(12, QByteArray("LIST\x03\0\0\0abc\0", 12)); // odd size, padded
    EXPECT_EQ(StandardMidiData(withOtherChunk), midi);
}

TEST(StandardMidiData, IsEmptyForOtherFiles) {
    const QByteArray riffMidi = RiffMidi(TwoHalfSecondNotes());
    // The explicit 12 keeps the zero bytes, at which a plain literal would end. The cut at 20
    // leaves the data chunk's header without its content.
    for (const QByteArray& other :
         {QByteArray("ID3\x04 an MP3 file"), QByteArray("RIFF\x04\0\0\0WAVE", 12),
          riffMidi.left(20), QByteArray()})
        EXPECT_TRUE(StandardMidiData(other).isEmpty()) << other.toHex().toStdString();
}

} // namespace
} // namespace zandrel::sound
