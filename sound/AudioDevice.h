#pragma once
// The game's sound output, fed by the game's own mixer: straight to the
// desktop's sound server where one answers (SoundServerStream), otherwise an
// SDL audio device. Setting SDL_AUDIODRIVER chooses SDL and its driver.
//
// The device opens on a helper thread, so neither the window's appearance nor
// the user interface waits for the sound library to load; the first question
// whether it is available waits for that. Closed while the game is silent, it
// opens again when the next sound wants it. Without a usable device the game
// stays silent; nothing is shown and nothing is printed on the terminal.

#include "sound/AudioMixer.h"
#include "sound/SoundServerStream.h"

#include <SDL_audio.h>

#include <memory>
#include <thread>

namespace zandrel::sound {

class AudioDevice {
public:
    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts opening the device on a helper thread and returns at once.
    void StartOpening();
    // True when sound can be played: opens the device when it is closed and
    // waits for the opening. A device that failed to open is not tried again.
    bool OpenAndWait();
    // True when the device is open; never opens it, but waits for an opening
    // under way, and lets go of a server that went away.
    bool JoinOpeningAndCheckOpen();
    // Gives the device back to the desktop: whatever plays stops, once the
    // sound server has played what it holds.
    void DrainAndClose();

    // What the device plays; usable whether it is open or not.
    AudioMixer& Mixer() { return mixer_; }

private:
    void FinishOpening();
    void LetGoOfLostServer();
    static void Pull(void* device, Uint8* stream, int bytes);

    AudioMixer mixer_;
    // Written by the opening thread, read after joining it; one at most.
    std::unique_ptr<SoundServerStream> server_;
    SDL_AudioDeviceID device_ = 0;
    bool failed_ = false;          // no device: the game stays silent
    std::thread opening_;
};

} // namespace zandrel::sound
