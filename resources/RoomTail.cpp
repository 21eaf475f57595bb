#include "resources/RoomTail.h"

#include "resources/WaveSynth.h"

#include <array>
#include <cmath>

namespace zandrel::resgen {

namespace {

// Four echoing paths of lengths with no common factor, so their echoes never
// pile up into a pitch, then two diffusers that smear each echo into a wash.
constexpr std::array<double, 4> kEchoMilliseconds{29.7, 37.1, 41.1, 43.7};
constexpr std::array<double, 2> kDiffuserMilliseconds{5.0, 1.7};
constexpr double kDiffusion = 0.7;
// Soft furnishings take the highs out of every echo.
constexpr double kDamping = 0.35;

std::size_t Samples(double milliseconds) {
    return static_cast<std::size_t>(milliseconds * kSampleRate / 1000.0);
}

std::vector<double> Echoes(const std::vector<double>& dry, double seconds) {
    std::vector<double> wash(dry.size(), 0.0);
    for (double milliseconds : kEchoMilliseconds) {
        const std::size_t delay = Samples(milliseconds);
        const double feedback = std::pow(10.0, -3.0 * milliseconds / 1000.0 / seconds);
        std::vector<double> line(dry.size(), 0.0);
        double damped = 0.0;
        for (std::size_t i = 0; i < dry.size(); ++i) {
            const double echo = i >= delay ? line[i - delay] : 0.0;
            damped = echo * (1.0 - kDamping) + damped * kDamping;
            line[i] = dry[i] + feedback * damped;
            wash[i] += echo / static_cast<double>(kEchoMilliseconds.size());
        }
    }
    return wash;
}

void Diffuse(std::vector<double>& signal) {
    for (double milliseconds : kDiffuserMilliseconds) {
        const std::size_t delay = Samples(milliseconds);
        std::vector<double> line(signal.size(), 0.0);
        for (std::size_t i = 0; i < signal.size(); ++i) {
            const double delayed = i >= delay ? line[i - delay] : 0.0;
            line[i] = signal[i] + kDiffusion * delayed;
            signal[i] = delayed - kDiffusion * line[i];
        }
    }
}

} // namespace

void AddRoomTail(std::vector<double>& samples, double seconds, double wet) {
    std::vector<double> wash = Echoes(samples, seconds);
    Diffuse(wash);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] += wet * wash[i];
    }
}

} // namespace zandrel::resgen
