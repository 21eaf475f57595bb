#pragma once
// A short room tail for the sound effects: the sound as heard in a small,
// softly furnished room, so a chord or a falling line rings on for a moment
// instead of stopping dead.

#include <vector>

namespace zandrel::resgen {

// Mixes into `samples` (44.1 kHz) the reverberation of a room whose echoes
// die away by 60 dB in `seconds`, at `wet` against the dry sound.
void AddRoomTail(std::vector<double>& samples, double seconds, double wet);

} // namespace zandrel::resgen
