/*
 * Builds MIDI files in memory: each event call appends its bytes to the track, and the finished
 * tracks are then packed into chunks whose sizes are taken from the collected bytes.
 */
#include "tests/sound/MidiFixtures.h"

#include <QtEndian>

namespace zandrel::test {

namespace {

void BigEndian32(QByteArray& bytes, std::uint32_t value) {
    char big[4];
    qToBigEndian(value, big);
    bytes.append(big, 4);
}

} // namespace

// Writes a MIDI variable-length number, seven bits a byte, highest group first, with the top bit
// set on all but the last. 480 gives the groups 60 and 03 and is written 83 60; zero still gives
// one byte. Five groups hold any 32-bit value.
void MidiTrack::Delta(std::uint32_t ticks) {
    char groups[5];
    int count = 0;
    do {
        groups[count++] = char(ticks & 0x7F);
        ticks >>= 7;
    } while (ticks != 0);
    while (count > 1)
        events_.append(char(groups[--count] | 0x80));
    events_.append(groups[0]);
}

MidiTrack& MidiTrack::Tempo(std::uint32_t delta, std::uint32_t microsecondsPerQuarter) {
    Delta(delta);
    events_.append("\xFF\x51\x03", 3);
    events_.append(char(microsecondsPerQuarter >> 16));
    events_.append(char(microsecondsPerQuarter >> 8));
    events_.append(char(microsecondsPerQuarter));
    return *this;
}

MidiTrack& MidiTrack::Note(std::uint32_t delta, int key, std::uint32_t length) {
    Delta(delta);
    // The status is written anew for each note, since a tempo event in between cancels running
    // status.
    events_.append(char(0x90));
    events_.append(char(key));
    events_.append(char(100));
    Delta(length);
    events_.append(char(key)); // running status: note on with velocity 0
    events_.append(char(0));
    return *this;
}

MidiTrack& MidiTrack::End(std::uint32_t delta) {
    Delta(delta);
    events_.append("\xFF\x2F\x00", 3);
    return *this;
}

QByteArray MidiFile(const std::vector<MidiTrack>& tracks, int ticksPerQuarter) {
    QByteArray file("MThd");
    BigEndian32(file, 6);
    // The track count goes into the low byte alone, so it must stay below 256.
    const char header[6] = {0,
                            char(tracks.size() > 1 ? 1 : 0),
                            0,
                            char(tracks.size()),
                            char(ticksPerQuarter >> 8),
                            char(ticksPerQuarter)};
    file.append(header, 6);
    for (const MidiTrack& track : tracks) {
        file.append("MTrk");
        BigEndian32(file, std::uint32_t(track.Events().size()));
        file.append(track.Events());
    }
    return file;
}

QByteArray RiffMidi(const QByteArray& midiFile) {
    auto little32 = [](std::uint32_t value) {
        char little[4];
        qToLittleEndian(value, little);
        return QByteArray(little, 4);
    };
    QByteArray data = "data" + little32(std::uint32_t(midiFile.size())) + midiFile;
    // The pad byte makes the chunk even. The data size, already written, leaves it out, while the
    // RIFF size below counts it along with the four bytes of RMID.
    if (data.size() % 2 != 0)
        data.append('\0');
    return "RIFF" + little32(std::uint32_t(4 + data.size())) + "RMID" + data;
}

} // namespace zandrel::test
