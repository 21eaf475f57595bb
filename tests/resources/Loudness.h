#pragma once
// Loudness as a listener judges it: K-weighted power in LUFS, after the
// broadcast loudness recommendation's filters, computed for any sample rate.

#include <vector>

namespace zandrel::test {

// The loudest 400 ms of a mono signal (full scale -1..1), in LUFS; a sound
// shorter than that is measured over the window that holds all of it, as a
// listener hears a short blip.
double MaxMomentaryLoudness(const std::vector<double>& samples, int sampleRate);

} // namespace zandrel::test
