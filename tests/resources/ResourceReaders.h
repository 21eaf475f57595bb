#pragma once
// Small readers for the files of the resource folder, written from the file
// formats alone so the tests check what the game and its players will read.

#include <cstdint>
#include <string>
#include <vector>

namespace zandrel::test {

// A 24-bit Windows bitmap; `pixels` holds 0xRRGGBB values, top row first.
struct Bitmap {
    int width = 0;
    int height = 0;
    int bitsPerPixel = 0;
    std::uint32_t compression = 0;
    std::vector<std::uint32_t> pixels;

    std::uint32_t At(int x, int y) const { return pixels[static_cast<std::size_t>(y * width + x)]; }
};
Bitmap ReadBitmap(const std::string& path); // throws std::runtime_error on a malformed file

// A PCM wave file.
struct Wave {
    int format = 0;
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    std::vector<std::int16_t> samples;

    double Seconds() const { return static_cast<double>(samples.size()) / sampleRate / channels; }
};
Wave ReadWave(const std::string& path);

// One note of a MIDI file, from its note-on to its note-off.
struct MidiNote {
    int channel = 0;
    int pitch = 0;
    int velocity = 0;
    std::uint32_t start = 0; // ticks
    std::uint32_t end = 0;
};

// A standard MIDI file, reduced to what the tests look at.
struct MidiSummary {
    int format = 0;
    int trackCount = 0;
    int ticksPerQuarter = 0;
    std::uint32_t endTick = 0;     // the last track end
    double seconds = 0.0;          // to the last track end, through the tempo map
    int beatsPerBar = 4;           // from the first time signature
    std::vector<int> tempos;       // beats a minute, in file order
    std::vector<int> noteChannels; // channels that play at least one note
    std::vector<int> programs;     // program changes, in file order
    std::vector<int> volumes = std::vector<int>(16, 100); // each channel's last volume (CC 7)
    std::vector<int> expressionChanges = std::vector<int>(16, 0); // CC 11 events per channel
    std::vector<MidiNote> notes;                                  // in the order of their note-offs
    int restruckNotes = 0; // note-ons of a pitch that still sounds on its channel
};
MidiSummary ReadMidi(const std::string& path);

} // namespace zandrel::test
