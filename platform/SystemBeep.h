#pragma once
// The system's default beep. Desktops usually mute the X bell, so the window
// that owns the sound device installs an audible tone for it; the desktop's
// bell sounds only while none is installed.

#include <functional>

namespace zandrel::platform {

void SystemBeep();

// Makes `sound` the system beep while the object lives.
class BeepSound {
public:
    explicit BeepSound(std::function<void()> sound);
    ~BeepSound();
    BeepSound(const BeepSound&) = delete;
    BeepSound& operator=(const BeepSound&) = delete;

private:
    std::function<void()> previous_;
};

} // namespace zandrel::platform
