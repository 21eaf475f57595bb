// How long an effect takes from its event to the sound server: the game's
// device plays to a sound server whose sink's monitor is recorded by parec
// (given on the command line, writing raw 16-bit stereo to its output);
// each round starts a tone on the mixer and times the recording until the
// tone's first loud sample arrives. The recording's own delay is included,
// so the figures are an upper bound.
// Usage: effect_latency <rounds> <parec command line>

#include "sound/AudioDevice.h"
#include "sound/ToneWave.h"
#include "sound/WaveDecoding.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
using namespace std::chrono_literals;

constexpr int kLoud = 300; // -40 dBFS: the tone's fade-in passes it within a millisecond

struct ClosePipe {
    void operator()(FILE* pipe) const { pclose(pipe); }
};

// Reads the recording as it arrives and keeps the time of the first loud
// sample after each arming.
class Listener {
public:
    explicit Listener(const char* command) : pipe_(popen(command, "r")) {
        if (pipe_)
            thread_ = std::thread([this] { Listen(); });
    }
    ~Listener() {
        stop_ = true;
        if (thread_.joinable())
            thread_.join();
    }
    bool Running() const { return pipe_ != nullptr; }
    void Arm() {
        heard_ = false;
        armed_ = true;
    }
    bool Heard() const { return heard_; }
    Clock::time_point HeardAt() const { return heardAt_; }

private:
    void Listen() {
        std::vector<std::int16_t> block(256);
        while (!stop_) {
            const std::size_t got = std::fread(block.data(), sizeof(std::int16_t), block.size(), pipe_.get());
            if (got == 0)
                return;
            const auto now = Clock::now();
            if (armed_ && std::any_of(block.begin(), block.begin() + got,
                                      [](std::int16_t s) { return std::abs(int(s)) > kLoud; })) {
                heardAt_ = now;
                armed_ = false;
                heard_ = true;
            }
        }
    }

    std::unique_ptr<FILE, ClosePipe> pipe_;
    std::atomic<bool> stop_ = false;
    std::atomic<bool> armed_ = false;
    std::atomic<bool> heard_ = false;
    std::atomic<Clock::time_point> heardAt_{};
    std::thread thread_;
};

} // namespace

int main(int argc, char** argv) {
    using namespace zandrel::sound;
    if (argc != 3) {
        std::fprintf(stderr, "usage: effect_latency <rounds> <parec command line>\n");
        return 2;
    }
    const int rounds = std::atoi(argv[1]);
    AudioDevice device;
    if (!device.WantAndWait(std::chrono::seconds(5))) {
        std::fprintf(stderr, "no sound device\n");
        return 1;
    }
    const AudioMixer::Sound tone = DecodeWave(ToneWave(880, 80));
    Listener listener(argv[2]);
    if (!listener.Running() || !tone) {
        std::fprintf(stderr, "cannot record or make the tone\n");
        return 1;
    }
    std::this_thread::sleep_for(2s); // the recording connects; the device settles
    std::vector<double> latencies;
    for (int round = 0; round < rounds; ++round) {
        listener.Arm();
        const auto event = Clock::now();
        device.Mixer().StartEffect(tone);
        while (!listener.Heard() && Clock::now() - event < 2s)
            std::this_thread::sleep_for(100us);
        if (listener.Heard())
            latencies.push_back(std::chrono::duration<double, std::milli>(listener.HeardAt() - event).count());
        std::this_thread::sleep_for(250ms + std::chrono::milliseconds(round * 7 % 23)); // off the beat of the device
    }
    if (latencies.size() != std::size_t(rounds)) {
        std::fprintf(stderr, "%zu of %d effects were heard\n", latencies.size(), rounds);
        return 1;
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("%-40s %8.1f ms\n%-40s %8.1f ms\n%-40s %8.1f ms\n", "event to sound, best", latencies.front(),
                "event to sound, median", latencies[latencies.size() / 2], "event to sound, worst",
                latencies.back());
    return 0;
}
