/*
 * Finds the MIDI data in a plain or RIFF-wrapped file and works out how long it plays, without
 * playing it. StandardMidiData unwraps the file, and MidiLengthSeconds expects the unwrapped
 * bytes. It reads the chunks, lets each track add its tempo changes to one shared map, and turns
 * the latest track end from ticks into seconds. Malformed input gives an empty result.
 */
#include "sound/MidiFile.h"

#include <algorithm>
#include <cstdint>
#include <map>

namespace zandrel::sound {

namespace {

constexpr std::uint32_t kDefaultMicrosecondsPerQuarter = 500000;

// Reads big-endian numbers and variable-length quantities; any read past the
// end marks the reader as failed and returns 0.
class ByteReader {
public:
    ByteReader(const char* data, qsizetype size) : data_(data), size_(size) {}

    // Once set, the failure stays, so a caller may do several reads and check once afterwards.
    bool Failed() const { return failed_; }
    bool AtEnd() const { return position_ >= size_; }
    qsizetype Position() const { return position_; }

    std::uint32_t Byte() {
        if (position_ >= size_) {
            failed_ = true;
            return 0;
        }
        // The cast keeps bytes of 0x80 and above positive where char is signed.
        return static_cast<unsigned char>(data_[position_++]);
    }
    std::uint32_t BigEndian(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value = value << 8 | Byte();
        return value;
    }
    std::uint32_t LittleEndian(int bytes) {
        std::uint32_t value = 0;
        for (int i = 0; i < bytes; ++i)
            value |= Byte() << (8 * i);
        return value;
    }
    // Seven bits a byte, high bit set on all but the last: 81 48 gives 1 * 128 + 72 = 200. A
    // fourth byte that still asks for more is a failure.
    std::uint32_t VariableLength() {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            const std::uint32_t byte = Byte();
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0)
                return value;
        }
        failed_ = true;
        return 0;
    }
    QByteArray Tag() { return Take(4); }
    QByteArray Take(qsizetype count) {
        // Compares with what is left rather than adding to the position, so a huge count cannot
        // overflow. A failed take does not advance, which is why loops over chunks must test
        // Failed as well as AtEnd.
        if (count < 0 || count > size_ - position_) {
            failed_ = true;
            return {};
        }
        QByteArray taken(data_ + position_, count);
        position_ += count;
        return taken;
    }

private:
    const char* data_;
    qsizetype size_;
    qsizetype position_ = 0;
    bool failed_ = false;
};

// Tempo changes by tick, from all tracks.
using TempoMap = std::map<std::uint64_t, std::uint32_t>;

// Walks one track's events; returns the tick of its end, or nothing when the
// track is malformed.
std::optional<std::uint64_t> ReadTrack(const QByteArray& track, TempoMap& tempos) {
    ByteReader events(track.constData(), track.size());
    std::uint64_t tick = 0;
    std::uint32_t runningStatus = 0;
    while (!events.AtEnd()) {
        // Events store the distance from the one before; the sum is the absolute tick.
        tick += events.VariableLength();
        std::uint32_t status = events.Byte();
        if (status < 0x80) { // a data byte: the previous status runs on
            if (runningStatus == 0)
                return std::nullopt;
            status = runningStatus;
            // The byte just read was already the first data byte, so one fewer is left. After 90
            // 3C 40, the bytes 3E 40 are another 0x90 event: 3E came in as the status and 40 is
            // taken here.
            events.Take(status >= 0xC0 && status < 0xE0 ? 0 : 1);
        } else if (status == 0xFF) {
            const std::uint32_t type = events.Byte();
            const QByteArray data = events.Take(events.VariableLength());
            // The end marker's own delta time counts towards the length, and bytes after it are
            // ignored.
            if (type == 0x2F)
                return events.Failed() ? std::nullopt : std::optional(tick);
            // The three bytes are microseconds per quarter note: 07 A1 20 is 500000. For two
            // changes on the same tick, the one read last wins, even across tracks.
            if (type == 0x51 && data.size() == 3)
                tempos[tick] = ByteReader(data.constData(), 3).BigEndian(3);
            runningStatus = 0;
        } else if (status == 0xF0 || status == 0xF7) {
            events.Take(events.VariableLength());
            runningStatus = 0;
        } else if (status >= 0xF0) {
            return std::nullopt; // system messages other than these do not belong in a file
        } else {
            runningStatus = status;
            // Statuses 0xC0 to 0xDF carry one data byte, the other channel messages two.
            events.Take(status >= 0xC0 && status < 0xE0 ? 1 : 2);
        }
        if (events.Failed())
            return std::nullopt;
    }
    return tick; // a track without its end marker ends with its last event
}

// Adds up the stretches between tempo changes. With 480 ticks a quarter, an end at 960 and a
// change from 500000 to 250000 at 480, that is 0.5 + 0.25 = 0.75 seconds.
double TicksToSeconds(std::uint64_t endTick, const TempoMap& tempos, std::uint32_t perQuarter) {
    double seconds = 0;
    std::uint64_t tick = 0;
    std::uint32_t tempo = kDefaultMicrosecondsPerQuarter;
    for (const auto& [changeTick, newTempo] : tempos) {
        // The map is in tick order, so no later change can matter either.
        if (changeTick >= endTick)
            break;
        seconds += double(changeTick - tick) * tempo / 1e6 / perQuarter;
        tick = changeTick;
        tempo = newTempo;
    }
    return seconds + double(endTick - tick) * tempo / 1e6 / perQuarter;
}

} // namespace

QByteArray StandardMidiData(const QByteArray& file) {
    if (file.startsWith("MThd"))
        return file;
    if (!file.startsWith("RIFF") || file.mid(8, 4) != "RMID")
        return {};
    // Skips the RIFF tag, the size and the form type, 4 bytes each. The RMID match above proves
    // that these 12 bytes exist.
    ByteReader chunks(file.constData() + 12, file.size() - 12);
    while (!chunks.AtEnd() && !chunks.Failed()) {
        const QByteArray tag = chunks.Tag();
        const std::uint32_t size = chunks.LittleEndian(4);
        const QByteArray body = chunks.Take(size);
        if (tag == "data")
            return body.startsWith("MThd") ? body : QByteArray();
        chunks.Take(size & 1); // chunks are padded to an even size
    }
    return {};
}

std::optional<double> MidiLengthSeconds(const QByteArray& standardMidi) {
    ByteReader chunks(standardMidi.constData(), standardMidi.size());
    if (chunks.Tag() != "MThd")
        return std::nullopt;
    // Taken by its stated length, so a header longer than the 6 bytes used here is accepted.
    const QByteArray header = chunks.Take(chunks.BigEndian(4));
    if (chunks.Failed() || header.size() < 6)
        return std::nullopt;
    ByteReader fields(header.constData(), header.size());
    fields.BigEndian(2); // the format: the synthesiser plays the tracks of all formats together
    const std::uint32_t trackCount = fields.BigEndian(2);
    const std::uint32_t division = fields.BigEndian(2);

    TempoMap tempos;
    std::uint64_t endTick = 0;
    std::uint32_t tracksRead = 0;
    // Fewer tracks than the header promises are accepted, as long as there is one.
    while (tracksRead < trackCount && !chunks.AtEnd()) {
        const QByteArray tag = chunks.Tag();
        const QByteArray body = chunks.Take(chunks.BigEndian(4));
        if (chunks.Failed())
            return std::nullopt;
        if (tag != "MTrk")
            continue; // chunks of other kinds are skipped, as the format asks
        const std::optional<std::uint64_t> trackEnd = ReadTrack(body, tempos);
        if (!trackEnd)
            return std::nullopt;
        // Tracks start together, so the piece lasts as long as its longest one.
        endTick = std::max(endTick, *trackEnd);
        ++tracksRead;
    }
    if (tracksRead == 0)
        return std::nullopt;

    if (division & 0x8000) { // SMPTE time: frames a second and ticks a frame
        // The high byte is the negated frame rate, and tempo changes play no part. For E7 28 that
        // is 25 frames of 40 ticks, so 3000 ticks last 3 seconds.
        const int framesPerSecond = -static_cast<std::int8_t>(division >> 8);
        const std::uint32_t ticksPerFrame = division & 0xFF;
        if (framesPerSecond <= 0 || ticksPerFrame == 0)
            return std::nullopt;
        return double(endTick) / (framesPerSecond * ticksPerFrame);
    }
    // Zero ticks a quarter would mean dividing by zero in TicksToSeconds.
    if (division == 0)
        return std::nullopt;
    return TicksToSeconds(endTick, tempos, division);
}

} // namespace zandrel::sound
