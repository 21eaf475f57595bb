/*
 * Runs ReadCommandLine over a table of argument lists and checks what it answers: start the game,
 * print a reply or refuse. Read supplies the program name and the version "2.0", while the
 * constants and small helpers build the expected CommandLine values. The test pairs the two in
 * each row and compares them field by field.
 */
#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace zandrel::test {
namespace {

using platform::CommandLine;
using Outcome = CommandLine::Outcome;

// Takes the list by value because it puts the program name in front, so a row holds only what a
// player types after it. For {"--help"} the reader gets a count of 2; no null pointer follows the
// last argument.
CommandLine Read(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "/usr/games/zandrel");
    return platform::ReadCommandLine(static_cast<int>(arguments.size()), arguments.data(), "2.0");
}

// Must stand above the replies that copy it: constants at namespace scope in one file are
// initialised in the order written, so a reply placed earlier would copy a string not yet built.
const std::string Usage = "Usage: zandrel [--help | --version | SAVED_GAME.zdl]  Match-three "
                          "puzzle game; keys and files in man 6 zandrel.";
const CommandLine PlainStart{};
const CommandLine HelpReply{Outcome::Reply, Usage, std::nullopt};
const CommandLine VersionReply{Outcome::Reply, "Zandrel 2.0", std::nullopt};
const CommandLine Refused{Outcome::UsageError, Usage, std::nullopt};
// The option not understood, named on a line before the usage line.
CommandLine RefusedOption(const std::string& option) {
    return {Outcome::UsageError, "zandrel: unknown option '" + option + "'\n" + Usage,
            std::nullopt};
}

CommandLine Opening(const char* path) { return {Outcome::Start, {}, path}; }

// A saved game does not settle the answer by itself: {"a.zdl", "--version"} expects the version
// and {"a.zdl", "--bogus"} a refusal. Of --help and --version, the first given wins.
TEST(CommandLineTest, AnswersStartsOrRefusesAsTheFirstDecidingArgumentSays) {
    const struct {
        const char* Name;
        std::vector<const char*> Arguments;
        CommandLine Expected;
    } cases[] = {
        {"no arguments", {}, PlainStart},
        {"--version", {"--version"}, VersionReply},
        {"--help", {"--help"}, HelpReply},
        {"-h", {"-h"}, HelpReply},
        {"the first of the two", {"--help", "--version"}, HelpReply},
        {"after Qt's own options", {"-platform", "offscreen", "--version"}, VersionReply},
        {"Qt's options alone", {"-platform", "offscreen", "--reverse", "-style=fusion"}, PlainStart},
        {"a Qt option's value is not a saved game", {"-display", ":1"}, PlainStart},
        {"a saved game", {"mygame.zdl"}, Opening("mygame.zdl")},
        {"a saved game among Qt's options", {"-name", "x", "/tmp/a b.zdl", "-sync"},
         Opening("/tmp/a b.zdl")},
        {"a lone dash is a path", {"-"}, Opening("-")},
        {"after -- a dash starts a path", {"--", "-odd.zdl"}, Opening("-odd.zdl")},
        {"--version after a saved game", {"a.zdl", "--version"}, VersionReply},
        {"an unknown long option", {"--versions"}, RefusedOption("--versions")},
        {"an unknown short option", {"-x"}, RefusedOption("-x")},
        {"no prefix match", {"--he"}, RefusedOption("--he")},
        {"one dash of --help is not enough", {"-help"}, RefusedOption("-help")},
        {"an unknown option before --version", {"--bogus", "--version"},
         RefusedOption("--bogus")},
        {"an unknown option after a saved game", {"a.zdl", "--bogus"}, RefusedOption("--bogus")},
        {"a second saved game", {"a.zdl", "b.zdl"}, Refused},
        {"a second path after --", {"a.zdl", "--", "b.zdl"}, Refused},
        {"an empty path", {""}, Refused},
    };
    for (const auto& c : cases) {
        const CommandLine read = Read(c.Arguments);
        // Compared one by one so that a failure shows which field differs; EXPECT lets the
        // remaining rows run.
        EXPECT_EQ(read.What, c.Expected.What) << c.Name;
        EXPECT_EQ(read.Text, c.Expected.Text) << c.Name;
        EXPECT_EQ(read.SavedGame, c.Expected.SavedGame) << c.Name;
    }
}

} // namespace
} // namespace zandrel::test
