// How long a window's thread goes without answering: pings the window the
// way a window manager does (_NET_WM_PING, answered by the toolkit on the
// window's own thread) every few milliseconds, and prints the longest time a
// ping waited for its answer, in milliseconds. A ping still unanswered at
// the end counts until then.
// Usage: window_ping <window id> <seconds> [interval in ms]

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <poll.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <map>

namespace {

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: window_ping <window id> <seconds> [interval in ms]\n");
        return 2;
    }
    const auto window = static_cast<Window>(std::strtoul(argv[1], nullptr, 0));
    const auto duration = std::chrono::duration<double>(std::atof(argv[2]));
    const auto interval = std::chrono::milliseconds(argc > 3 ? std::atoi(argv[3]) : 10);
    Display* display = XOpenDisplay(nullptr);
    if (display == nullptr) {
        std::fprintf(stderr, "no display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // The answer is sent to the root window, for whoever watches it (the
    // window manager, here the probe).
    XSelectInput(display, root, StructureNotifyMask | SubstructureNotifyMask);

    std::map<long, Clock::time_point> waiting; // ping number -> when it was sent
    double longest = 0;
    long next = 1;
    const auto start = Clock::now();
    auto nextPing = start;
    while (Clock::now() - start < duration) {
        const auto now = Clock::now();
        if (now >= nextPing) {
            XEvent event{};
            event.xclient.type = ClientMessage;
            event.xclient.window = window;
            event.xclient.message_type = protocols;
            event.xclient.format = 32;
            event.xclient.data.l[0] = static_cast<long>(ping);
            event.xclient.data.l[1] = next; // the time stamp field carries the ping's number
            event.xclient.data.l[2] = static_cast<long>(window);
            XSendEvent(display, window, False, NoEventMask, &event);
            XFlush(display);
            waiting.emplace(next++, now);
            nextPing = now + interval;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 2);
        while (XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type != ClientMessage || static_cast<Atom>(event.xclient.data.l[0]) != ping)
                continue;
            const auto answered = waiting.find(event.xclient.data.l[1]);
            if (answered == waiting.end())
                continue;
            longest = std::max(longest, Milliseconds(Clock::now() - answered->second));
            waiting.erase(answered);
        }
    }
    if (!waiting.empty())
        longest = std::max(longest, Milliseconds(Clock::now() - waiting.begin()->second));
    std::printf("%.0f\n", longest);
    XCloseDisplay(display);
    return 0;
}
