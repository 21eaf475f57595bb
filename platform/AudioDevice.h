#pragma once
// The game's sound output: SDL's audio and the SDL2_mixer mixer with one
// channel for the sound effects plus the music stream.
//
// The device opens on a helper thread, so neither the window's appearance nor
// the user interface waits for the sound libraries to load; the first question
// whether it is available waits for that. Closed while the game is silent, it
// opens again when the next sound wants it. Without a usable device the game
// stays silent; nothing is shown and nothing is printed on the terminal.

#include <thread>

namespace zandrel::platform {

class AudioDevice {
public:
    // The mixer channel that plays the sound effects, one at a time.
    static constexpr int kEffectChannel = 0;

    AudioDevice() = default;
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Starts opening the device on a helper thread and returns at once.
    void OpenInBackground();
    // True when sound can be played: opens the device when it is closed and
    // waits for the opening. A device that failed to open is not tried again.
    bool Available();
    // True when the device is open; never opens it.
    bool IsOpen();
    // Gives the device back to the desktop: whatever plays stops. Sounds
    // decoded for this opening must not be played after the next one.
    void Close();
    // Counts the openings, so that what was decoded for one is recognised.
    unsigned Openings() const { return openings_; }

private:
    void FinishOpening();

    bool open_ = false;   // written by the opening thread, read after joining it
    bool failed_ = false; // no device: the game stays silent
    unsigned openings_ = 0;
    std::thread opening_;
};

} // namespace zandrel::platform
