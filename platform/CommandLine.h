#pragma once
// The game's only command-line options, --version and --help, answered with
// one line before any window or display is opened.

#include <optional>
#include <string>
#include <string_view>

namespace zandrel::platform {

// The line that the first --version or --help (or -h) among the arguments
// asks for, or nothing when the game should start; Qt keeps its own options.
// The --help line is in the language of the translations installed.
std::optional<std::string> CommandLineReply(int argc, const char* const argv[],
                                            std::string_view version);

} // namespace zandrel::platform
