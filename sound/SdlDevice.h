#pragma once
// The mix played through an SDL audio device (any driver SDL finds, or the
// one SDL_AUDIODRIVER names), with a callback of 2,048 frames (46 ms): SDL
// asks a sound server to keep about one buffer queued, and 23 ms ran dry on
// a busy desktop. SDL converts where the hardware wants another format.

#include "sound/AudioMixer.h"
#include "sound/AudioOutput.h"

#include <SDL_audio.h>

#include <memory>

namespace zandrel::sound {

class SdlDevice : public AudioOutput {
public:
    // Loads SDL (and through it ALSA) and opens its default device playing
    // `mixer`; nullptr when there is none.
    static std::unique_ptr<SdlDevice> Open(AudioMixer& mixer);
    // Waits for a pull that is running, then closes the device.
    ~SdlDevice() override;
    bool Lost() const override { return false; }

private:
    explicit SdlDevice(AudioMixer& mixer) : mixer_(mixer) {}
    static void Pull(void* self, Uint8* stream, int bytes);

    AudioMixer& mixer_;
    SDL_AudioDeviceID device_ = 0;
};

} // namespace zandrel::sound
