#pragma once
// WAV files decoded into the mixer's format. Needs the audio library loaded.

#include "sound/AudioMixer.h"

#include <QByteArray>

namespace zandrel::sound {

// The sound as 16-bit stereo at the mixer's rate; nullptr when the bytes are
// no WAV file SDL can read.
AudioMixer::Sound DecodeWave(const QByteArray& wave);

} // namespace zandrel::sound
