/*
 * Pads a signal with zeros to a power of two, transforms it in place and averages the bins'
 * frequencies, each weighted by its magnitude.
 */
#include "tests/resources/FrequencyCentroid.h"

#include <cmath>
#include <complex>
#include <numbers>
#include <utility>

namespace zandrel::test {

namespace {

// An in-place radix-2 transform; the length is a power of two.
void Transform(std::vector<std::complex<double>>& values) {
    const std::size_t n = values.size();
    // j counts with its bits reversed (0, 4, 2, 6, 1, 5, 3, 7 for n = 8); swapping only when i < j
    // keeps a pair from being swapped back.
    for (std::size_t i = 1, j = 0; i < n; ++i) {
        std::size_t bit = n >> 1;
        for (; j & bit; bit >>= 1)
            j ^= bit;
        j |= bit;
        if (i < j)
            std::swap(values[i], values[j]);
    }
    // Merges neighbouring half-length transforms, doubling the length each pass, which relies on
    // the bit-reversed order.
    for (std::size_t length = 2; length <= n; length <<= 1) {
        const std::complex<double> step = std::polar(1.0, -2.0 * std::numbers::pi / static_cast<double>(length));
        for (std::size_t start = 0; start < n; start += length) {
            std::complex<double> turn = 1.0;
            for (std::size_t k = 0; k < length / 2; ++k) {
                const std::complex<double> even = values[start + k];
                const std::complex<double> odd = values[start + k + length / 2] * turn;
                values[start + k] = even + odd;
                values[start + k + length / 2] = even - odd;
                turn *= step;
            }
        }
    }
}

} // namespace

double SpectralCentroid(const std::vector<double>& samples, int sampleRate) {
    std::size_t n = 1;
    while (n < samples.size())
        n <<= 1;
    std::vector<std::complex<double>> spectrum(samples.begin(), samples.end());
    spectrum.resize(n);
    Transform(spectrum);
    double weighted = 0.0, total = 0.0;
    // Skips bin 0, the constant offset, and the upper half, which mirrors the lower for real
    // input.
    for (std::size_t bin = 1; bin < n / 2; ++bin) {
        const double magnitude = std::abs(spectrum[bin]);
        // At 44100 Hz and n = 32768, bin 1114 counts as about 1499 Hz.
        weighted += magnitude * static_cast<double>(bin) * sampleRate / static_cast<double>(n);
        total += magnitude;
    }
    // Silent or empty input gives 0 instead of dividing by zero.
    return total > 0.0 ? weighted / total : 0.0;
}

} // namespace zandrel::test
