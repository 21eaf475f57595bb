#pragma once
// Smooth noise for the background pictures: the same picture on every build.

#include <cstdint>

namespace zandrel::resgen {

class ValueNoise {
public:
    explicit ValueNoise(std::uint32_t seed) : seed_(seed) {}

    // Smooth noise in [0, 1] with features about one unit apart.
    double At(double x, double y) const;

    // Fractal sum of `octaves` layers, each twice as fine and half as strong, in [0, 1].
    double Fractal(double x, double y, int octaves) const;

private:
    double Lattice(int x, int y) const;

    std::uint32_t seed_;
};

} // namespace zandrel::resgen
