#include "sound/AudioDevice.h"

#include "sound/AudioLibrary.h"

#include <cstdint>
#include <cstdlib>
#include <mutex>

namespace zandrel::sound {

namespace {

// About 46 ms, for SDL's drivers. SDL's sound-server driver queues about one
// device buffer: with 23 ms a busy desktop let it run dry.
constexpr int kBufferFrames = 2048;

// The ALSA library reports a missing sound card on stderr; the game reports
// nothing and stays silent instead.
extern "C" void IgnoreAlsaError(const char*, int, const char*, int, const char*, ...) {}

constexpr Uint32 kSubsystems = SDL_INIT_AUDIO;

// Unless SDL_AUDIODRIVER names a driver, the game plays to the sound server
// itself, where its queue can be kept shorter than SDL keeps it.
bool PlaysToSoundServer() {
    const char* driver = std::getenv("SDL_AUDIODRIVER");
    return driver == nullptr || *driver == '\0';
}

// SDL's hints and its subsystem start and stop are not safe to run on two
// threads at once (two windows in one process open their devices together):
// each would set up the audio subsystem's shared state and one copy would be
// lost.
std::mutex& SubsystemLock() {
    static std::mutex lock;
    return lock;
}

} // namespace

AudioDevice::~AudioDevice() {
    DrainAndClose();
}

void AudioDevice::StartOpening() {
    if (opening_.joinable() || server_ || device_ != 0 || failed_)
        return;
    opening_ = std::thread([this] {
        // SDL also decodes the effects, whichever way they play.
        const AudioLibrary* library = LoadAudioLibrary();
        if (library == nullptr)
            return;
        if (PlaysToSoundServer()) {
            mixer_.StartRendering();
            server_ = SoundServerStream::Open(mixer_);
            if (server_)
                return;
            mixer_.StopRendering();
        }
        const AudioLibrary& audio = *library;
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
            wanted.callback = &AudioDevice::Pull;
            wanted.userdata = this;
            device_ = audio.SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
            if (device_ == 0) {
                audio.SDL_QuitSubSystem(kSubsystems);
            } else {
                mixer_.StartRendering();
                audio.SDL_PauseAudioDevice(device_, 0);
            }
        }
        // SDL keeps per-thread data (its error text) for any thread that
        // calls it and frees it by itself only for threads it started.
        audio.SDL_TLSCleanup();
    });
}

void AudioDevice::FinishOpening() {
    if (!opening_.joinable())
        return;
    opening_.join();
    failed_ = !server_ && device_ == 0;
}

bool AudioDevice::OpenAndWait() {
    if (JoinOpeningAndCheckOpen())
        return true;
    StartOpening();
    return JoinOpeningAndCheckOpen();
}

bool AudioDevice::JoinOpeningAndCheckOpen() {
    FinishOpening();
    if (server_ && server_->Lost())
        LetGoOfLostServer();
    return server_ || device_ != 0;
}

// A sound server that went away (restarted, or ended with the session) takes
// nothing more, so an effect would never end and whoever waits for it would
// wait for ever; the device counts as closed and the next sound opens it
// anew.
void AudioDevice::LetGoOfLostServer() {
    server_.reset();
    mixer_.StopRendering();
    mixer_.StartEffect(nullptr);
}

void AudioDevice::DrainAndClose() {
    if (!JoinOpeningAndCheckOpen())
        return;
    if (server_) {
        server_.reset(); // plays what the server holds to its end, a few milliseconds
    } else {
        const std::lock_guard subsystem(SubsystemLock());
        Audio().SDL_CloseAudioDevice(device_); // waits for a pull that is running
        Audio().SDL_QuitSubSystem(kSubsystems);
        device_ = 0;
    }
    mixer_.StopRendering(); // the music goes on where it was at the next opening
    mixer_.StartEffect(nullptr); // a cut-off effect does not go on at the next opening
}

void AudioDevice::Pull(void* device, Uint8* stream, int bytes) {
    constexpr int kBytesPerFrame = AudioMixer::kChannels * sizeof(std::int16_t);
    static_cast<AudioDevice*>(device)->mixer_.Mix(reinterpret_cast<std::int16_t*>(stream),
                                                  bytes / kBytesPerFrame);
}

} // namespace zandrel::sound
