#pragma once
// The fifteen sound effects of the game, 01.wav to 15.wav, in the order of
// the game's effect table: start-up, exit, new game, game over, level start,
// level done, select, deselect, not adjacent, no row, swap, vanish, fall,
// tricky swap and tricky change.

#include "resources/WaveSynth.h"

#include <string>

namespace zandrel::resgen {

// Effect 1 to 15, finished: faded at both ends and at its final loudness.
SoundTrack SoundEffect(int number);

void WriteSoundEffects(const std::string& folder);

} // namespace zandrel::resgen
