// Measures how long a program takes from exec to its window on screen: it
// watches the X server for the mapping of a top-level window with the given
// title, starts the program, and prints the milliseconds in between. The
// program is left running; its process id is printed on the second line.
// Usage: exec_to_window "<window title>" program [arguments...]

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace {

bool HasTitle(Display* display, Window window, const std::string& title) {
    char* name = nullptr;
    if (XFetchName(display, window, &name) != 0 && name != nullptr) {
        const bool match = title == name;
        XFree(name);
        return match;
    }
    return false;
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s <window title> program [arguments...]\n", argv[0]);
        return 2;
    }
    const std::string title = argv[1];
    // A server that has just announced itself may not accept at once.
    Display* display = nullptr;
    for (int attempt = 0; attempt < 50 && display == nullptr; ++attempt) {
        display = XOpenDisplay(nullptr);
        if (display == nullptr)
            usleep(100 * 1000);
    }
    if (display == nullptr) {
        std::fprintf(stderr, "no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    XSelectInput(display, root, SubstructureNotifyMask);
    XSync(display, False);

    const auto start = std::chrono::steady_clock::now();
    const pid_t child = fork();
    if (child == 0) {
        // The program's output is not ours: the caller reads our two lines.
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        execvp(argv[2], argv + 2);
        _exit(127);
    }
    for (;;) {
        XEvent event;
        XNextEvent(display, &event);
        if (event.type != MapNotify)
            continue;
        const Window window = event.xmap.window;
        // Under a window manager the program's window sits inside a frame.
        bool found = HasTitle(display, window, title);
        Window rootReturn = 0, parent = 0, *children = nullptr;
        unsigned int count = 0;
        if (!found && XQueryTree(display, window, &rootReturn, &parent, &children, &count) != 0) {
            for (unsigned int i = 0; i < count && !found; ++i)
                found = HasTitle(display, children[i], title);
            if (children != nullptr)
                XFree(children);
        }
        if (found)
            break;
        int status = 0;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "the program ended before its window appeared\n");
            return 1;
        }
    }
    const auto elapsed = std::chrono::steady_clock::now() - start;
    std::printf("%.1f\n%d\n", std::chrono::duration<double, std::milli>(elapsed).count(),
                static_cast<int>(child));
    XCloseDisplay(display);
    return 0;
}
