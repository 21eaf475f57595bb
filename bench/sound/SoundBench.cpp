#include "sound/AudioDevice.h"
#include "sound/MusicLibraries.h"
#include "sound/MidiSynth.h"
#include "sound/MusicPlayer.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <vector>

namespace zandrel::sound {
namespace {

using Clock = std::chrono::steady_clock;

// What the window's thread pays to ask for sound: the device connects on
// its own thread.
void WantSound(benchmark::State& state) {
    for (auto _ : state) {
        auto device = std::make_unique<AudioDevice>();
        const auto start = Clock::now();
        device->Want();
        state.SetIterationTime(std::chrono::duration<double>(Clock::now() - start).count());
        device.reset(); // lets go on the device's thread: not part of the figure
    }
}
BENCHMARK(WantSound)->UseManualTime()->Unit(benchmark::kMicrosecond);

void OpenAudioDevice(benchmark::State& state) {
    for (auto _ : state) {
        AudioDevice device;
        benchmark::DoNotOptimize(device.WantAndWait(std::chrono::seconds(5)));
    }
}
BENCHMARK(OpenAudioDevice)->Unit(benchmark::kMillisecond);

// What the user interface waits for when a level's MIDI piece opens: the
// file read and checked; the synthesiser builds once, on its own thread.
void OpenMidiPiece(benchmark::State& state) {
    QTemporaryDir folder;
    const QString path = folder.filePath("01.mid");
    QFile file(path);
    file.open(QIODevice::WriteOnly);
    file.write(QByteArray::fromHex("4d546864000000060000000101e04d54726b0000000d00903c6483"
                                   "60903c0000ff2f00"));
    file.close();
    AudioDevice device;
    MusicPlayer player(device);
    for (auto _ : state)
        player.Open(path);
}
BENCHMARK(OpenMidiPiece)->Unit(benchmark::kMillisecond);

// The synthesiser's building on its helper thread, until a piece sounds.
void BuildSynthesiser(benchmark::State& state) {
    if (LoadSynthLibrary() == nullptr) {
        state.SkipWithError("no synthesiser library");
        return;
    }
    const QByteArray piece = QByteArray::fromHex(
        "4d546864000000060000000101e04d54726b0000000d00903c648360903c0000ff2f00");
    std::vector<float> block(2 * 1024);
    for (auto _ : state) {
        MidiSynth synth;
        synth.Start(piece, 1.0, 1);
        for (bool audible = false; !audible;) {
            std::fill(block.begin(), block.end(), 0.0f);
            synth.Render(block.data(), 1024, false);
            audible = std::any_of(block.begin(), block.end(), [](float s) { return s != 0; });
        }
    }
}
BENCHMARK(BuildSynthesiser)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace zandrel::sound

int main(int argc, char** argv) {
    setenv("SDL_AUDIODRIVER", "dummy", 0); // measure without sound hardware unless told
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
