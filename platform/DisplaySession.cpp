/*
 * Gathers the settings that steer Qt's choice of window system into one value, then answers
 * questions from that value. Only CurrentDisplayEnvironment looks at the process environment and
 * the arguments; DisplayReachable and PreferredPlatform work purely on the struct they are given,
 * so both judge the same snapshot.
 */
#include "platform/DisplaySession.h"

#include <cstdlib>
#include <string_view>

namespace zandrel::platform {

namespace {

// An unset variable and one set to nothing both come back as empty text.
std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

// One platform of the list, its options (after ':') left off.
bool PlatformReachable(std::string_view platform, const DisplayEnvironment& environment) {
    platform = platform.substr(0, platform.find(':'));
    if (platform == "xcb")
        return !environment.X11Display.empty();
    if (platform.starts_with("wayland"))
        return !environment.WaylandDisplay.empty();
    return true;
}

} // namespace

DisplayEnvironment CurrentDisplayEnvironment(int argc, const char* const argv[]) {
    DisplayEnvironment environment{Variable("QT_QPA_PLATFORM"), Variable("DISPLAY"),
                                   Variable("WAYLAND_DISPLAY")};
    // Stopping one short keeps argv[i + 1] a real argument, so a trailing "-platform" without a
    // name is ignored. With several, the last wins.
    for (int i = 1; i + 1 < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "-platform" || argument == "--platform")
            environment.Platform = argv[i + 1];
    }
    return environment;
}

bool DisplayReachable(const DisplayEnvironment& environment) {
    if (environment.Platform.empty())
        return !environment.X11Display.empty() || !environment.WaylandDisplay.empty();
    std::string_view list = environment.Platform;
    for (;;) {
        const std::size_t end = list.find(';');
        if (PlatformReachable(list.substr(0, end), environment))
            return true;
        if (end == std::string_view::npos)
            return false;
        // With "wayland;xcb" and only DISPLAY set, the first pass fails and the second tests
        // "xcb".
        list.remove_prefix(end + 1);
    }
}

std::string PreferredPlatform(const DisplayEnvironment& environment) {
    if (!environment.Platform.empty() || environment.WaylandDisplay.empty())
        return {};
    return "wayland;xcb";
}

} // namespace zandrel::platform
