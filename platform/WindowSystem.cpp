#include "platform/WindowSystem.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

namespace zandrel::platform {

bool GamePlacesWindows() {
    // "wayland", or "wayland-egl" and the like when the player named one.
    if (QGuiApplication::platformName().startsWith(QLatin1String("wayland")))
        return false;
    return qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
}

bool StartSystemMove(QWidget* window) {
    QWindow* handle = window->windowHandle();
    return handle != nullptr && handle->startSystemMove();
}

} // namespace zandrel::platform
