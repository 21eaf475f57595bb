#include "AudioDevice.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <alsa/asoundlib.h>
#include <unistd.h>

namespace zandrel::platform {

namespace {

constexpr int kSampleRate = 44100;
constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024; // about 23 ms: effects start with the click

// The ALSA library reports a missing sound card on stderr; the game reports
// nothing and stays silent instead.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// The General MIDI bank the game's music is made for: small (6 MB), quick to
// load, and light on memory, unlike a larger bank the system may default to.
// A bank the user names in SDL_SOUNDFONTS wins.
constexpr char kGameSoundFont[] = "/usr/share/sounds/sf2/TimGM6mb.sf2";

void ChooseSoundFont() {
    if (SDL_getenv("SDL_SOUNDFONTS") == nullptr && access(kGameSoundFont, R_OK) == 0)
        Mix_SetSoundFonts(kGameSoundFont);
}

// The timer runs the end of a MIDI piece's music on time (MusicPlayer).
constexpr Uint32 kSubsystems = SDL_INIT_AUDIO | SDL_INIT_TIMER;

bool OpenDevice() {
    snd_lib_error_set_handler(IgnoreAlsaError);
    // SDL would catch SIGINT and SIGTERM and turn them into events the game
    // never reads, so the game could not be ended by the desktop or Ctrl+C.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(kSubsystems) != 0)
        return false;
    if (Mix_OpenAudio(kSampleRate, MIX_DEFAULT_FORMAT, kStereo, kBufferFrames) != 0) {
        SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    Mix_AllocateChannels(AudioDevice::kEffectChannel + 1);
    ChooseSoundFont();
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
