#include "sound/WaveDecoding.h"

#include "sound/AudioLibrary.h"

#include <cstring>
#include <memory>

namespace zandrel::sound {

namespace {

struct FreeWave {
    void operator()(Uint8* samples) const { Audio().SDL_FreeWAV(samples); }
};

} // namespace

AudioMixer::Sound DecodeWave(const QByteArray& wave) {
    const AudioLibrary& audio = Audio();
    SDL_AudioSpec waveFormat{};
    Uint8* loaded = nullptr;
    Uint32 bytes = 0;
    if (audio.SDL_LoadWAV_RW(audio.SDL_RWFromConstMem(wave.constData(), int(wave.size())), 1,
                             &waveFormat, &loaded, &bytes) == nullptr)
        return nullptr;
    const std::unique_ptr<Uint8, FreeWave> samples(loaded);
    SDL_AudioCVT conversion{};
    if (audio.SDL_BuildAudioCVT(&conversion, waveFormat.format, waveFormat.channels,
                                waveFormat.freq, AUDIO_S16SYS, AudioMixer::kChannels,
                                AudioMixer::kSampleRate) < 0)
        return nullptr;
    conversion.len = int(bytes);
    std::vector<Uint8> buffer(std::size_t(conversion.len) * std::size_t(conversion.len_mult));
    std::memcpy(buffer.data(), samples.get(), bytes);
    conversion.buf = buffer.data();
    if (audio.SDL_ConvertAudio(&conversion) != 0)
        return nullptr;
    std::vector<std::int16_t> converted(std::size_t(conversion.len_cvt) / sizeof(std::int16_t));
    std::memcpy(converted.data(), buffer.data(), converted.size() * sizeof(std::int16_t));
    return std::make_shared<const std::vector<std::int16_t>>(std::move(converted));
}

} // namespace zandrel::sound
