#include "platform/AudioDevice.h"

#include "platform/AudioLibrary.h"
#include "platform/MidiSynth.h"

namespace zandrel::platform {

namespace {

constexpr int kStereo = 2;
constexpr int kBufferFrames = 1024; // about 23 ms: effects start with the click

// The ALSA library reports a missing sound card on stderr; the game reports
// nothing and stays silent instead.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO;

bool OpenDevice() {
    const AudioLibrary* library = LoadAudioLibrary();
    if (library == nullptr)
        return false;
    const AudioLibrary& audio = *library;
    audio.snd_lib_error_set_handler(IgnoreAlsaError);
    // SDL would catch SIGINT and SIGTERM and turn them into events the game
    // never reads, so the game could not be ended by the desktop or Ctrl+C.
    audio.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (audio.SDL_InitSubSystem(kSubsystems) != 0)
        return false;
    // Exactly this format: SDL converts for a device that wants another one,
    // and the music synthesiser renders it directly.
    if (audio.Mix_OpenAudioDevice(MidiSynth::kSampleRate, AUDIO_S16SYS, kStereo, kBufferFrames,
                                  nullptr, 0) != 0) {
        audio.SDL_QuitSubSystem(kSubsystems);
        return false;
    }
    audio.Mix_AllocateChannels(AudioDevice::kEffectChannel + 1);
    return true;
}

} // namespace

AudioDevice::~AudioDevice() {
    Close();
}

void AudioDevice::OpenInBackground() {
    if (open_ || failed_ || opening_.joinable())
        return;
    opening_ = std::thread([this] {
        open_ = OpenDevice();
        // SDL keeps per-thread data (its error text) for any thread that
        // calls it and frees it by itself only for threads it started.
        if (LoadAudioLibrary() != nullptr)
            Audio().SDL_TLSCleanup();
    });
}

void AudioDevice::FinishOpening() {
    if (!opening_.joinable())
        return;
    opening_.join();
    failed_ = !open_;
    if (open_)
        ++openings_;
}

bool AudioDevice::Available() {
    OpenInBackground();
    FinishOpening();
    return open_;
}

bool AudioDevice::IsOpen() {
    FinishOpening();
    return open_;
}

void AudioDevice::Close() {
    if (!IsOpen())
        return;
    Audio().Mix_CloseAudio();
    Audio().SDL_QuitSubSystem(kSubsystems);
    open_ = false;
}

} // namespace zandrel::platform
