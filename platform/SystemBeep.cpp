/*
 * Holds one replaceable beep for the program; a BeepSound swaps its own in and puts the previous
 * one back, so nested ones must end in reverse order.
 */
#include "platform/SystemBeep.h"

#include "platform/EventLoop.h"

#include <utility>

namespace zandrel::platform {

namespace {

std::function<void()>& Installed() {
    static std::function<void()> sound;
    return sound;
}

} // namespace

void SystemBeep() {
    if (Installed())
        Installed()();
    else
        Beep();
}

BeepSound::BeepSound(std::function<void()> sound)
    : previous_(std::exchange(Installed(), std::move(sound))) {}

BeepSound::~BeepSound() {
    Installed() = std::move(previous_);
}

} // namespace zandrel::platform
