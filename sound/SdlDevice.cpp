#include "sound/SdlDevice.h"

#include "sound/AudioLibrary.h"

#include <cstdint>
#include <mutex>

namespace zandrel::sound {

namespace {

constexpr int kBufferFrames = 2048;
constexpr Uint32 kSubsystems = SDL_INIT_AUDIO;

// The ALSA library reports a missing sound card on stderr; the game reports
// nothing and stays silent instead.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

// SDL's hints and its subsystem start and stop are not safe to run on two
// threads at once (two windows in one process open their devices together):
// each would set up the audio subsystem's shared state and one copy would be
// lost.
std::mutex& SubsystemLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

std::unique_ptr<SdlDevice> SdlDevice::Open(AudioMixer& mixer) {
    const AudioLibrary* library = LoadAudioLibrary();
    if (library == nullptr)
        return nullptr;
    const AudioLibrary& audio = *library;
    std::unique_ptr<SdlDevice> opened(new SdlDevice(mixer));
    {
        const std::lock_guard subsystem(SubsystemLock());
        audio.snd_lib_error_set_handler(IgnoreAlsaError);
        // SDL would catch SIGINT and SIGTERM and turn them into events the
        // game never reads, so the game could not be ended by the desktop.
        audio.SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        if (audio.SDL_InitSubSystem(kSubsystems) == 0) {
            // Exactly this format: SDL converts for a device that wants another.
            SDL_AudioSpec wanted{};
            wanted.freq = AudioMixer::kSampleRate;
            wanted.format = AUDIO_S16SYS;
            wanted.channels = AudioMixer::kChannels;
            wanted.samples = kBufferFrames;
            wanted.callback = &SdlDevice::Pull;
            wanted.userdata = opened.get();
            opened->device_ = audio.SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
            if (opened->device_ == 0)
                audio.SDL_QuitSubSystem(kSubsystems);
        }
    }
    if (opened->device_ != 0) {
        mixer.StartRendering();
        audio.SDL_PauseAudioDevice(opened->device_, 0);
    }
    // SDL keeps per-thread data (its error text) for any thread that calls
    // it and frees it by itself only for threads it started.
    audio.SDL_TLSCleanup();
    if (opened->device_ == 0)
        return nullptr;
    return opened;
}

SdlDevice::~SdlDevice() {
    if (device_ == 0)
        return; // never opened
    const AudioLibrary& audio = Audio();
    {
        const std::lock_guard subsystem(SubsystemLock());
        audio.SDL_CloseAudioDevice(device_); // waits for a pull that is running
        audio.SDL_QuitSubSystem(kSubsystems);
    }
    audio.SDL_TLSCleanup();
}

void SdlDevice::Pull(void* self, Uint8* stream, int bytes) {
    constexpr int kBytesPerFrame = AudioMixer::kChannels * sizeof(std::int16_t);
    static_cast<SdlDevice*>(self)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                              bytes / kBytesPerFrame);
}

} // namespace zandrel::sound
