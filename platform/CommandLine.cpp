#include "platform/CommandLine.h"

#include <algorithm>
#include <array>

#include <QCoreApplication>
#include <QString>

namespace zandrel::platform {

namespace {

// Qt's own options (QGuiApplication's, QApplication's and the X11 plugin's),
// which it accepts with one dash or two; the first group takes the next
// argument as its value.
constexpr std::array<std::string_view, 15> QtOptionsWithValue{
    "platform", "platformpluginpath", "platformtheme", "plugin", "qwindowgeometry",
    "geometry", "qwindowtitle",       "title",         "qwindowicon", "icon",
    "display",  "name",               "style",         "stylesheet",  "session"};
constexpr std::array<std::string_view, 6> QtFlags{"reverse", "widgetcount", "nograb",
                                                  "dograb",  "sync",        "testability"};
// These take their value after '=' as well.
constexpr std::array<std::string_view, 3> QtOptionsWithEquals{"style=", "stylesheet=",
                                                              "qmljsdebugger="};

template <std::size_t N>
bool Contains(const std::array<std::string_view, N>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

bool HasQtEqualsForm(std::string_view name) {
    return std::any_of(QtOptionsWithEquals.begin(), QtOptionsWithEquals.end(),
                       [name](std::string_view prefix) { return name.starts_with(prefix); });
}

// In the language of the translations installed, when an application runs.
std::string UsageLine(std::string_view program) {
    program = program.substr(program.find_last_of('/') + 1);
    //: The --help line; %1 is the command's name. Keep the options, SAVED_GAME.zdl and
    //: "man 6 zandrel".
    return QCoreApplication::translate("CommandLine",
                                       "Usage: %1 [--help | --version | SAVED_GAME.zdl]  "
                                       "Match-three puzzle game; keys and files in man 6 zandrel.")
        .arg(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())))
        .toStdString();
}

// The line before the usage line when an option is not the game's nor Qt's.
std::string UnknownOptionLine(std::string_view program, std::string_view option) {
    program = program.substr(program.find_last_of('/') + 1);
    //: A refused command line; %1 is the command's name, %2 the option as typed.
    return QCoreApplication::translate("CommandLine", "%1: unknown option '%2'")
        .arg(QString::fromUtf8(program.data(), static_cast<qsizetype>(program.size())),
             QString::fromUtf8(option.data(), static_cast<qsizetype>(option.size())))
        .toStdString();
}

} // namespace

CommandLine ReadCommandLine(int argc, const char* const argv[], std::string_view version) {
    const std::string_view program = argc > 0 ? argv[0] : "zandrel";
    const auto usage = [program](CommandLine::Outcome outcome) {
        return CommandLine{outcome, UsageLine(program), std::nullopt};
    };
    CommandLine result;
    bool pathsOnly = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        if (!pathsOnly && argument.size() > 1 && argument.front() == '-') {
            if (argument == "--") {
                pathsOnly = true;
                continue;
            }
            if (argument == "--version")
                return {CommandLine::Outcome::Reply, "Zandrel " + std::string(version), std::nullopt};
            if (argument == "--help" || argument == "-h")
                return usage(CommandLine::Outcome::Reply);
            const std::string_view name =
                argument.substr(argument.starts_with("--") ? 2 : 1);
            if (Contains(QtOptionsWithValue, name)) {
                ++i; // its value
                continue;
            }
            if (Contains(QtFlags, name) || HasQtEqualsForm(name))
                continue;
            return {CommandLine::Outcome::UsageError,
                    UnknownOptionLine(program, argument) + '\n' + UsageLine(program),
                    std::nullopt};
        }
        if (result.SavedGame || argument.empty())
            return usage(CommandLine::Outcome::UsageError);
        result.SavedGame = std::string(argument);
    }
    return result;
}

} // namespace zandrel::platform
