#pragma once
// Every handler connected to Qt runs inside this guard: an error ends the
// handler, the standard error box shows its message, and the game goes on.
// No exception ever crosses the Qt event loop.

#include "platform/Dialogs.h"

#include <QString>

#include <exception>
#include <utility>

namespace zandrel::platform {

template <typename Handler> void Guarded(Handler&& handler) noexcept {
    try {
        std::forward<Handler>(handler)();
    } catch (const std::exception& error) {
        try {
            ShowErrorBox(QString::fromUtf8(error.what()));
        } catch (...) {
            // The error box itself failed (a test without an answer): nothing
            // more can be shown, and the event loop must not see it.
        }
    }
}

} // namespace zandrel::platform
