#!/usr/bin/env python3
"""Writes the capture tests' piece, and checks a capture of the game's sound.

write-piece FILE: a MIDI file of two seconds, an organ chord held to the end.
last-bars FILE BARS: rewrites a MIDI piece as its last BARS bars, which
repeat from their first, and prints how long they last in seconds.
check CAPTURE EXIT_WAV MUSIC_SECONDS: the capture is 16-bit stereo at
44.1 kHz; fails when a sample is at full scale, when the exit sound is not
there whole at its end, or when the MUSIC_SECONDS before it hold a silence
longer than 20 ms.
holes CAPTURE SKIP_SECONDS BUSY_FROM_SECONDS: the same capture of music
throughout; after the first SKIP_SECONDS it lists every silence longer than
20 ms, before and after BUSY_FROM_SECONDS, and fails on any of them or on a
sample at full scale.
first-sound CAPTURE WALL_SECONDS: when the capture, recorded for WALL_SECONDS,
first holds sound (above -50 dBFS), in milliseconds from its start, or
"never"; a null sink's catching up after a stop is taken out.
"""
import array
import struct
import sys
import wave

RATE = 44100


def write_piece(path):
    ticks = 480  # a quarter note; 120 beats a minute: two seconds are 4 quarters
    events = bytes([0x00, 0xC0, 19])  # church organ
    chord = (48, 55, 60, 64)
    for key in chord:
        events += bytes([0x00, 0x90, key, 90])
    length = 4 * ticks
    events += bytes([0x8F, 0x00, 0x80, chord[0], 0])  # delta 1920 as 0x8F 0x00
    for key in chord[1:]:
        events += bytes([0x00, 0x80, key, 0])
    events += bytes([0x00, 0xFF, 0x2F, 0x00])
    assert length == 0x0F << 7
    header = b"MThd" + struct.pack(">IHHH", 6, 0, 1, ticks)
    with open(path, "wb") as out:
        out.write(header + b"MTrk" + struct.pack(">I", len(events)) + events)


def read_variable_length(data, at):
    value = 0
    while True:
        byte = data[at]
        at += 1
        value = (value << 7) | (byte & 0x7F)
        if not byte & 0x80:
            return value, at


def write_variable_length(value):
    out = bytes([value & 0x7F])
    while value > 0x7F:
        value >>= 7
        out = bytes([0x80 | (value & 0x7F)]) + out
    return out


def read_piece(path):
    """The piece's ticks per quarter and its tracks, each a list of (tick,
    event) with every event whole (its status byte written out)."""
    with open(path, "rb") as piece:
        data = piece.read()
    _, track_count, division = struct.unpack(">HHH", data[8:14])
    tracks = []
    at = 14
    for _ in range(track_count):
        length = struct.unpack(">I", data[at + 4:at + 8])[0]
        at, end, tick, status = at + 8, at + 8 + length, 0, 0
        events = []
        while at < end:
            delta, at = read_variable_length(data, at)
            tick += delta
            begin = at
            if data[at] == 0xFF:
                length, at = read_variable_length(data, at + 2)
                at += length
            elif data[at] in (0xF0, 0xF7):
                length, at = read_variable_length(data, at + 1)
                at += length
            else:
                if data[at] & 0x80:
                    status = data[at]
                    at += 1
                    begin = at
                at += 1 if status & 0xF0 in (0xC0, 0xD0) else 2
                events.append((tick, bytes([status]) + data[begin:at]))
                continue
            events.append((tick, data[begin:at]))
        tracks.append(events)
    return division, tracks


def write_piece_tracks(path, division, tracks):
    out = b"MThd" + struct.pack(">IHHH", 6, 1, len(tracks), division)
    for events in tracks:
        body, tick = b"", 0
        for event_tick, event in events:
            body += write_variable_length(event_tick - tick) + event
            tick = event_tick
        out += b"MTrk" + struct.pack(">I", len(body)) + body
    with open(path, "wb") as piece:
        piece.write(out)


def is_meta(event, kind):
    return event[0] == 0xFF and event[1] == kind


def is_note(event):
    return event[0] & 0xE0 == 0x80  # note on or note off


def piece_seconds(path):
    """The time of the last end of track, through the piece's tempo changes."""
    division, tracks = read_piece(path)
    tempos = sorted((tick, int.from_bytes(event[3:6], "big"))
                    for events in tracks for tick, event in events if is_meta(event, 0x51))
    last_tick = max(events[-1][0] for events in tracks)
    seconds, tick, tempo = 0.0, 0, 500000
    for change_tick, change in tempos:
        seconds += (change_tick - tick) * tempo / division / 1e6
        tick, tempo = change_tick, change
    return seconds + (last_tick - tick) * tempo / division / 1e6


def keep_last_bars(path, bars):
    """Rewrites a piece as its last bars, which then repeat after its own
    ending: every instrument, controller and tempo set before them is set
    at their start, and a note still held from before is left out."""
    division, tracks = read_piece(path)
    signature = next((event for events in tracks for _, event in events
                      if is_meta(event, 0x58)), b"\xff\x58\x04\x04\x02\x18\x08")
    bar_ticks = signature[3] * division * 4 // (1 << signature[4])
    end = max(events[-1][0] for events in tracks)
    start = max(0, end - bars * bar_ticks)
    cut = []
    for events in tracks:
        kept, sounding = [], set()
        for tick, event in events:
            if is_meta(event, 0x2F):
                continue
            if is_note(event):
                key = (event[0] & 0x0F, event[1])
                if event[0] & 0xF0 == 0x90 and event[2] > 0:
                    if tick >= start:
                        sounding.add(key)
                        kept.append((tick - start, event))
                elif key in sounding:
                    sounding.discard(key)
                    kept.append((tick - start, event))
            else:
                kept.append((max(0, tick - start), event))
        cut.append(kept + [(end - start, b"\xff\x2f\x00")])
    write_piece_tracks(path, division, cut)


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


HOLE = RATE // 50  # 20 ms
STEP = RATE // 1000  # 1 ms: a hole is measured to within a millisecond
QUIET = 100  # below -50 dBFS


def read_capture(capture_path):
    """The capture's samples and its loudest one; fails on a short capture
    or a sample at full scale."""
    samples = array.array("h")
    with open(capture_path, "rb") as capture:
        samples.frombytes(capture.read())
    if sys.byteorder != "little":
        samples.byteswap()
    frames = len(samples) // 2
    if frames < RATE:
        fail(f"the capture holds only {frames} frames")
    loudest = max(max(samples), -min(samples))
    if loudest >= 32767:
        fail(f"samples at full scale ({loudest})")
    return samples, loudest


def silences(samples, first, last):
    """The silences longer than 20 ms between two frames, as (start frame,
    length in frames), measured in steps of 1 ms."""
    found = []
    run_start = None
    for frame in range(first, last - STEP + 1, STEP):
        block = samples[2 * frame:2 * (frame + STEP)]
        if max(max(block), -min(block)) < QUIET:
            if run_start is None:
                run_start = frame
            continue
        if run_start is not None and frame - run_start > HOLE:
            found.append((run_start, frame - run_start))
        run_start = None
    if run_start is not None and last - run_start > HOLE:
        found.append((run_start, last - run_start))
    return found


def check(capture_path, exit_path, music_seconds):
    samples, loudest = read_capture(capture_path)

    with wave.open(exit_path) as exit_wave:
        assert exit_wave.getnchannels() == 1 and exit_wave.getframerate() == RATE
        exit_sound = array.array("h", exit_wave.readframes(exit_wave.getnframes()))
    # Alone after the close, the exit sound is in the capture sample for
    # sample, on both channels; its first block may still hold the music.
    stereo = array.array("h", [value for value in exit_sound for _ in (0, 1)])
    probe_from = len(exit_sound) // 2
    probe = stereo[2 * probe_from:2 * probe_from + 512].tobytes()
    found = samples.tobytes().find(probe)
    if found < 0:
        fail("the exit sound is not in the capture")
    start = found // 4 - probe_from
    settle = 2048
    heard = samples[2 * (start + settle):2 * (start + len(exit_sound))]
    # To within one step of the 16 bits: the music rendered ahead may leave a
    # release far under hearing (-90 dBFS) that tips a sample's rounding.
    expected = stereo[2 * settle:]
    if len(heard) != len(expected) or any(abs(a - b) > 1 for a, b in zip(heard, expected)):
        fail(f"the exit sound is cut short: {len(heard) // 2} of "
             f"{len(exit_sound) - settle} frames after its start")

    # The level's music before the close: no silence longer than 20 ms.
    first = max(0, start - int(music_seconds * RATE))
    for hole_start, _ in silences(samples, first, start):
        fail(f"a silence of more than 20 ms {(start - hole_start) / RATE:.2f} s "
             "before the close")
    print(f"loudest sample {loudest}, exit sound of {len(exit_sound)} frames whole, "
          f"{music_seconds} s of music without a hole")


def holes(capture_path, skip_seconds, busy_from_seconds):
    samples, loudest = read_capture(capture_path)
    frames = len(samples) // 2
    busy_from = int(busy_from_seconds * RATE)
    found = silences(samples, int(skip_seconds * RATE), frames)
    for label, phase in (("idle", [h for h in found if h[0] < busy_from]),
                         ("busy", [h for h in found if h[0] >= busy_from])):
        listed = ", ".join(f"{1000 * length / RATE:.0f} ms at {start / RATE:.2f} s"
                           for start, length in phase)
        print(f"{label}: {len(phase)} silences over 20 ms{': ' + listed if listed else ''}")
    print(f"loudest sample {loudest} in {frames / RATE:.1f} s")
    if found:
        fail(f"{len(found)} silences over 20 ms in the music")


def first_sound(capture_path, wall_seconds):
    """Prints when the recording first holds sound, in milliseconds of the
    wall clock from its start, or "never"; a recording of silence is no error
    here. A null sink that was stopped catches up on the time it missed when
    it goes on, and hands its monitor that much silence at once: what the
    recording holds beyond the WALL_SECONDS it ran came in that burst, at its
    start, and takes no time."""
    samples = array.array("h")
    with open(capture_path, "rb") as capture:
        samples.frombytes(capture.read())
    if sys.byteorder != "little":
        samples.byteswap()
    burst = max(0.0, len(samples) / 2 / RATE - wall_seconds)
    for frame in range(0, len(samples) // 2 - STEP + 1, STEP):
        block = samples[2 * frame:2 * (frame + STEP)]
        if max(max(block), -min(block)) >= QUIET:
            print(f"{max(0.0, 1000 * (frame / RATE - burst)):.0f}")
            return
    print("never")


if __name__ == "__main__":
    if sys.argv[1] == "write-piece":
        write_piece(sys.argv[2])
    elif sys.argv[1] == "last-bars":
        keep_last_bars(sys.argv[2], int(sys.argv[3]))
        print(f"{piece_seconds(sys.argv[2]):.1f}")
    elif sys.argv[1] == "first-sound":
        first_sound(sys.argv[2], float(sys.argv[3]))
    elif sys.argv[1] == "holes":
        holes(sys.argv[2], float(sys.argv[3]), float(sys.argv[4]))
    else:
        check(sys.argv[2], sys.argv[3], float(sys.argv[4]))
