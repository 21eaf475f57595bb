#pragma once
// The game's sound output: SDL's audio and the SDL2_mixer mixer with one
// channel for the sound effects plus the music stream.
//
// Creating it costs nothing on the user interface thread: the device opens on
// a helper thread while the window is being built, and the first question
// whether it is available waits for that. Without a usable device the game
// stays silent; nothing is shown and nothing is printed on the terminal.

#include <thread>

namespace zandrel::platform {

class AudioDevice {
public:
    // The mixer channel that plays the sound effects, one at a time.
    static constexpr int kEffectChannel = 0;

    AudioDevice();
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // True when sound can be played; waits for the device to finish opening.
    bool Available();

private:
    bool available_ = false; // written by the opening thread, read after joining it
    std::thread opening_;
};

} // namespace zandrel::platform
