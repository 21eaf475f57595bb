#pragma once
// Where a sound's energy lies in frequency, as small laptop speakers care:
// they give little below 1 kHz, so a sound whose weight lies lower nearly
// vanishes on them.

#include <vector>

namespace zandrel::test {

// The magnitude-weighted mean frequency of the whole signal's spectrum, in Hz.
double SpectralCentroid(const std::vector<double>& samples, int sampleRate);

} // namespace zandrel::test
