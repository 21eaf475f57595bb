#include "platform/CommandLine.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace zandrel::test {
namespace {

std::optional<std::string> Reply(std::vector<const char*> arguments) {
    arguments.insert(arguments.begin(), "/usr/bin/zandrel");
    return platform::CommandLineReply(static_cast<int>(arguments.size()), arguments.data(), "2.0");
}

const std::string Usage =
    "Usage: zandrel [--help | --version]  Match-three puzzle game; keys and files in man 6 zandrel.";

TEST(CommandLineTest, AnswersVersionAndHelpWithOneLineAndLeavesEverythingElseToTheGame) {
    const struct {
        const char* Name;
        std::vector<const char*> Arguments;
        std::optional<std::string> Expected;
    } cases[] = {
        {"no arguments", {}, std::nullopt},
        {"--version", {"--version"}, "Zandrel 2.0"},
        {"--help", {"--help"}, Usage},
        {"-h", {"-h"}, Usage},
        {"the first of the two", {"--help", "--version"}, Usage},
        {"after Qt's own options", {"-platform", "offscreen", "--version"}, "Zandrel 2.0"},
        {"Qt's options alone", {"-platform", "offscreen"}, std::nullopt},
        {"no prefix match", {"--versions", "-help", "--he"}, std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Reply(c.Arguments), c.Expected) << c.Name;
}

} // namespace
} // namespace zandrel::test
