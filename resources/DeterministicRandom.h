#pragma once
// A small random generator whose sequence is fixed by its seed on every
// machine and compiler, so that every build writes the same resource bytes
// (the standard library's distributions are not fixed that way).

#include <cstdint>

namespace zandrel::resgen {

class DeterministicRandom {
public:
    explicit DeterministicRandom(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ull + 1) {}

    std::uint32_t NextBits() {
        // splitmix64: every seed gives a well-mixed sequence.
        state_ += 0x9E3779B97F4A7C15ull;
        std::uint64_t z = state_;
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return static_cast<std::uint32_t>((z ^ (z >> 31)) >> 32);
    }

    // A number in [0, 1).
    double Unit() { return NextBits() / 4294967296.0; }

    // A number in [low, high).
    double Between(double low, double high) { return low + (high - low) * Unit(); }

    // An integer in [0, count).
    int Below(int count) { return static_cast<int>(Unit() * count); }

    // True with the given probability.
    bool Chance(double probability) { return Unit() < probability; }

private:
    std::uint64_t state_;
};

} // namespace zandrel::resgen
