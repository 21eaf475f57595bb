/*
 * Checks IntToRoman against a table: zero and negative values give empty text, and 4000 is written
 * with four Ms.
 */
#include "rules/Roman.h"

#include <gtest/gtest.h>

namespace zandrel {
namespace {

TEST(IntToRoman, Table) {
    const std::vector<std::pair<int, std::string>> cases = {
        {0, ""},     {-5, ""},      {1, "I"},    {4, "IV"},          {9, "IX"},
        {14, "XIV"}, {49, "XLIX"},  {255, "CCLV"}, {1994, "MCMXCIV"}, {4000, "MMMM"},
    };
    for (const auto& [value, numeral] : cases)
        EXPECT_EQ(IntToRoman(value), numeral) << value;
}

} // namespace
} // namespace zandrel
