#include "platform/CommandLine.h"

namespace zandrel::platform {

std::optional<std::string> CommandLineReply(int argc, const char* const argv[],
                                            std::string_view version) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (argument == "--version")
            return "Zandrel " + std::string(version);
        if (argument == "--help" || argument == "-h") {
            std::string_view program = argv[0];
            program = program.substr(program.find_last_of('/') + 1);
            return "Usage: " + std::string(program) +
                   " [--help | --version]  Match-three puzzle game; keys and files in man 6 zandrel.";
        }
    }
    return std::nullopt;
}

} // namespace zandrel::platform
