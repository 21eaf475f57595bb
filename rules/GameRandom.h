#pragma once
// The game's only source of chance: a 32-bit linear congruential generator
// that is only ever seeded from the game state's Seed, never from the clock,
// so a level always starts the same way and an undone swap brings the same
// new items when it is made again.

#include <cstdint>

namespace zandrel {

struct GameRandom {
    std::uint32_t RandomState = 0;

    void Reseed(std::uint16_t seed) { RandomState = seed; }

    // A value in 0..n-1 (0 when n is 0).
    std::uint32_t RandomBelow(std::uint32_t n) {
        RandomState = RandomState * 134775813u + 1u;
        return static_cast<std::uint32_t>((static_cast<std::uint64_t>(RandomState) * n) >> 32);
    }
};

} // namespace zandrel
