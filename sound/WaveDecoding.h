#pragma once
// WAV files decoded into the mixer's format: integer PCM of 8 to 32 bits or
// floating point, any number of channels (mono on both sides, the first two
// of more), any rate from 4 to 384 kHz (interpolated to the mixer's). No
// sound library is needed, so the effects decode whichever way they play.
// A mono file stays mono: the mixer plays it on both sides.

#include "sound/AudioMixer.h"

#include <QByteArray>

namespace zandrel::sound {

// The sound as 16-bit mono or stereo at the mixer's rate; nullptr when the
// bytes are no WAV file of those kinds.
AudioMixer::Sound DecodeWave(const QByteArray& wave);

} // namespace zandrel::sound
