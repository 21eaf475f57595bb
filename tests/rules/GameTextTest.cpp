/*
 * Pins down how a text template becomes the text a player reads. The first test feeds
 * FillPlaceholders a table of formats; the second builds GameText values with chained Arg and
 * WithCount calls and reads them back through EnglishText. Results are compared exactly, carriage
 * returns included.
 */
#include "rules/GameText.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

// Inserted text is not scanned again: "%1 - %2" with the arguments "%2" and "b" gives "%2 - b",
// where a repeated search would give "b - b".
TEST(FillPlaceholders, PutsEachArgumentAtItsNumberInOnePass) {
    const struct {
        const char* Name;
        std::string Format;
        std::vector<std::string> Args;
        std::optional<int> Count;
        std::string Expected;
    } cases[] = {
        {"in order", "Move item at row %1 column %2.", {"3", "5"}, {}, "Move item at row 3 column 5."},
        {"reordered by a translation", "%2. Spalte, %1. Zeile", {"3", "5"}, {}, "5. Spalte, 3. Zeile"},
        {"used twice", "%1 and %1", {"x"}, {}, "x and x"},
        {"an argument holding a placeholder stays as it is", "%1 - %2", {"%2", "b"}, {}, "%2 - b"},
        {"a placeholder without its argument stays", "%1 of %2", {"a"}, {}, "a of %2"},
        {"the count", "Warning: %n tricky attacks.", {}, 12, "Warning: 12 tricky attacks."},
        {"no count leaves %n", "%n left", {}, {}, "%n left"},
        {"a lone percent sign", "100% at the end %", {}, {}, "100% at the end %"},
        {"line breaks kept", "Hint\r\rrow %1", {"2"}, {}, "Hint\r\rrow 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FillPlaceholders(c.Format, c.Args, c.Count), c.Expected) << c.Name;
}

TEST(EnglishText, IsTheDesignedTextWithItsArgumentsAndCount) {
    const GameText report =
        ZANDREL_TEXT("Message", "Level %1 is completed.\r\rItem disposed: %2\rAverage: %3")
            .Arg("XII")
            .Arg(431)
            .Arg(21);
    EXPECT_EQ(EnglishText(report), "Level XII is completed.\r\rItem disposed: 431\rAverage: 21");
    // A count of 1 still reads "1 tricky attacks", since the English text is not adapted to the
    // number.
    const GameText warning =
        ZANDREL_TEXT_N("Message", "Prepare for Level %1.\r\rWarning: %n tricky attacks.")
            .Arg("XII")
            .WithCount(1);
    EXPECT_EQ(EnglishText(warning), "Prepare for Level XII.\r\rWarning: 1 tricky attacks.");
}

} // namespace
} // namespace zandrel
