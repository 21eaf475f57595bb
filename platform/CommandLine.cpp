#include "platform/CommandLine.h"

#include <QCoreApplication>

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
            //: The --help line; %1 is the command's name. Keep the options and "man 6 zandrel".
            return QCoreApplication::translate("CommandLine",
                                               "Usage: %1 [--help | --version]  Match-three puzzle "
                                               "game; keys and files in man 6 zandrel.")
                .arg(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())))
                .toStdString();
        }
    }
    return std::nullopt;
}

} // namespace zandrel::platform
