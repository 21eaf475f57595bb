#pragma once
// The game's sound output, fed by the game's own mixer: straight to the
// desktop's sound server where one answers (SoundServerStream), otherwise an
// SDL audio device. Setting SDL_AUDIODRIVER chooses SDL and its driver.
//
// The device has a thread of its own that connects, notices a server that
// went away and connects again, and lets go of the output; the window's
// thread only says whether it wants sound and never waits for any of it.
// Until the output plays, effects wait in the mixer for a moment and are
// then dropped, as with no device. While sound is wanted and no output
// plays, a new connection is tried every kRetryInterval, so a restarted
// server is heard again at once; a device at rest tries nothing. Without a
// usable device the game stays silent; nothing is shown and nothing is
// printed on the terminal.

#include "sound/AudioMixer.h"

#include <chrono>
#include <memory>

namespace zandrel::sound {

class AudioDevice {
public:
    static constexpr auto kRetryInterval = std::chrono::milliseconds(250);
    // How long the device's end waits for its thread to let go of the
    // output: the queue's drain is bounded below that.
    static constexpr auto kLetGoBound = std::chrono::milliseconds(300);

    AudioDevice();
    // Lets go of the output within kLetGoBound whatever the server does; a
    // thread still caught in a sound library then is left to end by itself.
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

    // Asks for sound and returns at once: the device's thread connects if no
    // output plays. True when one plays now.
    bool Want();
    // True when an output plays the mix now.
    bool Ready() const;
    // True when sound is wanted but the last try found no way to play it.
    bool Silent() const;
    // Whether sound is wanted (since Want, until Rest).
    bool Wanted() const;
    // Gives the device back to the desktop and returns at once: the
    // device's thread lets the output play what it holds (a bounded drain)
    // and closes it. The music goes on where it was at the next opening.
    void Rest();
    // For programs without a window to keep answering (tests, benchmarks):
    // asks for sound and waits at most `bound` for an output.
    bool WantAndWait(std::chrono::milliseconds bound);

    // What the device plays; usable whether it is open or not.
    AudioMixer& Mixer() const;

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
};

} // namespace zandrel::sound
