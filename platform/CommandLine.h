#pragma once
// The game's command line: --version and --help, answered with one line
// before any window or display is opened; the path of a saved game to open
// at the start; and Qt's own options, which the application object takes.
// Anything else is a mistake that the usage line answers; an option it does
// not know is named on the line before.

#include <optional>
#include <string>
#include <string_view>

namespace zandrel::platform {

struct CommandLine {
    enum class Outcome : unsigned char {
        Start,      // open the window, and SavedGame if one is named
        Reply,      // print Text on standard output and end with status 0
        UsageError, // print Text on standard error and end with status 2: the usage
                    // line, after a line naming an unknown option
    };
    Outcome What = Outcome::Start;
    std::string Text;
    std::optional<std::string> SavedGame;
};

// Reads the arguments in order; the first --version, --help (or -h), unknown
// option or second saved game decides. After "--" every argument is a path.
CommandLine ReadCommandLine(int argc, const char* const argv[], std::string_view version);

} // namespace zandrel::platform
