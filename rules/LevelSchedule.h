#pragma once
// What the level schedule gives each level, for checking a record against it.

#include <cstdint>

namespace zandrel {

// Five kinds to start with, one more from levels 3, 6 and 9 on.
constexpr std::uint8_t ItemKindsOnLevel(std::uint16_t level) {
    return static_cast<std::uint8_t>(5 + (level >= 3) + (level >= 6) + (level >= 9));
}

// Every level starts with this many hints.
constexpr std::uint8_t HintsPerLevel = 3;

} // namespace zandrel
