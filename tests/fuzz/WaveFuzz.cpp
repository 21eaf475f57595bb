// The effects' WAV decoder on any bytes: a sound or nothing, never a crash
// or a wild allocation; a sound is whole mono or stereo frames, no longer
// than its file's frames stretched from the lowest rate taken.

#include "tests/fuzz/FuzzSupport.h"
#include "sound/WaveDecoding.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const zandrel::sound::AudioMixer::Sound sound = zandrel::sound::DecodeWave(bytes);
    if (!sound)
        return 0;
    if (sound->channels != 1 && sound->channels != 2)
        zandrel::fuzz::Broken("a decoded sound neither mono nor stereo");
    if (sound->samples.empty() || sound->samples.size() % std::size_t(sound->channels) != 0)
        zandrel::fuzz::Broken("a decoded sound of no whole frames");
    // At most one 8-bit mono frame a byte, at 4 kHz stretched to 44.1 kHz.
    if (sound->Frames() > size * 12)
        zandrel::fuzz::Broken("a decoded sound longer than its file allows");
    return 0;
}
