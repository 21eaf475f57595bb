#include "tests/resources/Loudness.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace zandrel::test {

namespace {

// A second-order filter in direct form I.
class Biquad {
public:
    Biquad(double b0, double b1, double b2, double a0, double a1, double a2)
        : b0_(b0 / a0), b1_(b1 / a0), b2_(b2 / a0), a1_(a1 / a0), a2_(a2 / a0) {}

    double operator()(double x) {
        const double y = b0_ * x + b1_ * x1_ + b2_ * x2_ - a1_ * y1_ - a2_ * y2_;
        x2_ = x1_;
        x1_ = x;
        y2_ = y1_;
        y1_ = y;
        return y;
    }

private:
    double b0_, b1_, b2_, a1_, a2_;
    double x1_ = 0.0, x2_ = 0.0, y1_ = 0.0, y2_ = 0.0;
};

// The head's effect: a shelf of about +4 dB above 1.7 kHz, designed through
// the bilinear transform so that at 48 kHz it has the recommendation's own
// coefficients.
Biquad HighShelf(int sampleRate) {
    const double k = std::tan(std::numbers::pi * 1681.974450955533 / sampleRate);
    const double q = 0.7071752369554196;
    const double high = std::pow(10.0, 3.999843853973347 / 20.0);
    const double band = std::pow(high, 0.4996667741545416);
    return {high + band * k / q + k * k, 2.0 * (k * k - high), high - band * k / q + k * k,
            1.0 + k / q + k * k,         2.0 * (k * k - 1.0),  1.0 - k / q + k * k};
}

// Little weight for the lowest frequencies: a high pass at 38 Hz.
Biquad HighPass(int sampleRate) {
    const double k = std::tan(std::numbers::pi * 38.13547087602444 / sampleRate);
    const double q = 0.5003270373238773;
    return {1.0, -2.0, 1.0, 1.0 + k / q + k * k, 2.0 * (k * k - 1.0), 1.0 - k / q + k * k};
}

} // namespace

double MaxMomentaryLoudness(const std::vector<double>& samples, int sampleRate) {
    const auto window = static_cast<std::size_t>(sampleRate * 4 / 10);
    const auto hop = static_cast<std::size_t>(sampleRate / 10);
    Biquad shelf = HighShelf(sampleRate);
    Biquad highPass = HighPass(sampleRate);
    // Squared weighted samples, with a window of silence after the sound.
    std::vector<double> power(samples.size() + window, 0.0);
    for (std::size_t i = 0; i < power.size(); ++i) {
        const double weighted = highPass(shelf(i < samples.size() ? samples[i] : 0.0));
        power[i] = weighted * weighted;
    }
    double loudest = 0.0;
    for (std::size_t start = 0; start + window <= power.size(); start += hop) {
        double sum = 0.0;
        for (std::size_t i = start; i < start + window; ++i) {
            sum += power[i];
        }
        loudest = std::max(loudest, sum / static_cast<double>(window));
    }
    return -0.691 + 10.0 * std::log10(std::max(loudest, 1e-12));
}

} // namespace zandrel::test
