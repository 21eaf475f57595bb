#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>

namespace zandrel::platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024; // about 23 ms: effects start with the click

// The ALSA library reports a missing sound card on stderr; the game reports
// nothing and stays silent instead.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The timer runs the end of a MIDI piece's music on time (MusicPlayer).
constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_TIMER;

bool OpenDevice() {
    snd_lib_error_set_handler(IgnoreAlsaError);
    if (SDL_InitSubSystem(kSubsystems) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    Mix_AllocateChannels(AudioDevice::kEffectChannel + 1);
    return true;
}

} // namespace

AudioDevice::AudioDevice()
    : opening_([this] {
          available_ = OpenDevice();
          // SDL keeps per-thread data (its error text) for any thread that
          // calls it and frees it by itself only for threads it started.
          SDL_TLSCleanup();
      }) {}

AudioDevice::~AudioDevice() {
    if (Available()) {
        Mix_CloseAudio();
        SDL_QuitSubSystem(kSubsystems);
    }
}

bool AudioDevice::Available() {
    if (opening_.joinable())
        opening_.join();
    return available_;
}

} // namespace zandrel::platform
