/*
 * Builds a numeral greedily, appending the largest table value that still fits and subtracting it.
 */
#include "rules/Roman.h"

#include <array>
#include <utility>

namespace zandrel {

namespace {
// The values must descend, and pairs such as 900 and 4 need their own entries: 14 gives X, then
// IV.
constexpr std::array<std::pair<std::int32_t, const char*>, 13> RomanDigits{{
    {1000, "M"},
    {900, "CM"},
    {500, "D"},
    {400, "CD"},
    {100, "C"},
    {90, "XC"},
    {50, "L"},
    {40, "XL"},
    {10, "X"},
    {9, "IX"},
    {5, "V"},
    {4, "IV"},
    {1, "I"},
}};
} // namespace

std::string IntToRoman(std::int32_t value) {
    std::string numeral;
    for (const auto& [digitValue, digit] : RomanDigits) {
        while (value >= digitValue) {
            numeral += digit;
            value -= digitValue;
        }
    }
    return numeral;
}

} // namespace zandrel
