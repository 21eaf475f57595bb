#pragma once
// Whether the window system the game is about to use can be reached. Without
// it Qt aborts with a hint that reinstalling might help; the game says
// instead that it needs a graphical desktop session.

#include <string>

namespace zandrel::platform {

// What decides where Qt's windows go: a platform given with "-platform
// NAME" on the command line, else QT_QPA_PLATFORM, and the display variables.
struct DisplayEnvironment {
    std::string Platform;       // empty: Qt's default, X11 or Wayland
    std::string X11Display;     // DISPLAY
    std::string WaylandDisplay; // WAYLAND_DISPLAY
};

DisplayEnvironment CurrentDisplayEnvironment(int argc, const char* const argv[]);

// False only when every platform asked for (a list separated by ';') is X11
// or Wayland and none of them has its display: the other platforms
// (offscreen, VNC, a frame buffer) need none.
bool DisplayReachable(const DisplayEnvironment& environment);

// The platforms the game asks Qt for when neither the command line nor
// QT_QPA_PLATFORM chose one: on a Wayland session a native Wayland window,
// X11 (through XWayland) only where Qt cannot open Wayland, "wayland;xcb";
// elsewhere nothing, Qt's own choice, which is X11. Empty when the player
// chose.
std::string PreferredPlatform(const DisplayEnvironment& environment);

} // namespace zandrel::platform
