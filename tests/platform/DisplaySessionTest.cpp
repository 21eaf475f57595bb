/*
 * Checks whether a platform can be reached, which one to prefer, and how the environment is read
 * from the arguments and QT_QPA_PLATFORM. The first two tests pass in a DisplayEnvironment made by
 * hand, so the session they run in does not matter; the last one changes the process's own
 * environment.
 */
#include "platform/DisplaySession.h"

#include <gtest/gtest.h>

#include <vector>

namespace zandrel::test {
namespace {

using platform::DisplayEnvironment;

TEST(DisplaySessionTest, AWindowSystemWithoutItsDisplayIsUnreachable) {
    const struct {
        const char* Name;
        // In order: the platform asked for, the X11 display, the Wayland display. In
        // {"wayland;xcb", ":1", ""} wayland has no display but xcb has :1, and one reachable entry
        // is enough.
        DisplayEnvironment Environment;
        bool Reachable;
    } cases[] = {
        {"no display at all", {"", "", ""}, false},
        {"X11", {"", ":0", ""}, true},
        {"Wayland", {"", "", "wayland-0"}, true},
        {"X11 asked for, only Wayland there", {"xcb", "", "wayland-0"}, false},
        {"Wayland asked for, only X11 there", {"wayland", ":0", ""}, false},
        {"Wayland with options", {"wayland-egl:foo", "", "wayland-1"}, true},
        {"a list, its second reachable", {"wayland;xcb", ":1", ""}, true},
        {"a list, none reachable", {"wayland;xcb", "", ""}, false},
        {"offscreen needs no display", {"offscreen", "", ""}, true},
        {"VNC needs no display", {"vnc:size=800x600", "", ""}, true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::DisplayReachable(c.Environment), c.Reachable) << c.Name;
}

// The rows expect "wayland;xcb" where a Wayland display is there and no platform is set; otherwise
// the result is empty, as with xcb chosen while both displays exist.
TEST(DisplaySessionTest, AWaylandSessionIsAskedForWaylandFirstUnlessThePlayerChose) {
    const struct {
        const char* Name;
        DisplayEnvironment Environment;
        const char* Preferred;
    } cases[] = {
        {"Wayland alone", {"", "", "wayland-0"}, "wayland;xcb"},
        {"Wayland with XWayland", {"", ":0", "wayland-0"}, "wayland;xcb"},
        {"X11 alone: Qt's own choice", {"", ":0", ""}, ""},
        {"X11 chosen on Wayland", {"xcb", ":0", "wayland-0"}, ""},
        {"no display at all", {"", "", ""}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(platform::PreferredPlatform(c.Environment), c.Preferred) << c.Name;
}

TEST(DisplaySessionTest, APlatformOnTheCommandLineComesBeforeTheEnvironment) {
    const std::vector<const char*> arguments = {"zandrel", "-platform", "offscreen"};
    // Names another platform than the arguments do, so the result shows which source won.
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    const DisplayEnvironment environment =
        platform::CurrentDisplayEnvironment(static_cast<int>(arguments.size()), arguments.data());
    // Cleared before the check, so that later tests in this process do not see xcb.
    unsetenv("QT_QPA_PLATFORM");
    EXPECT_EQ(environment.Platform, "offscreen");
}

} // namespace
} // namespace zandrel::test
