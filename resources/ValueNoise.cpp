/*
 * Blends pseudo-random values fixed at whole-number grid points into smooth two-dimensional noise
 * and sums finer, weaker copies of it; the result depends only on the seed and the coordinates.
 */
#include "resources/ValueNoise.h"

#include <cmath>

namespace zandrel::resgen {

namespace {

double SmoothStep(double t) {
    return t * t * (3.0 - 2.0 * t);
}

} // namespace

double ValueNoise::Lattice(int x, int y) const {
    // Unsigned arithmetic lets negative coordinates and large products wrap instead of
    // overflowing.
    std::uint32_t h = seed_ ^ (static_cast<std::uint32_t>(x) * 0x8DA6B343u) ^
                      (static_cast<std::uint32_t>(y) * 0xD8163841u);
    h = (h ^ (h >> 13)) * 0x5BD1E995u;
    h ^= h >> 15;
    return (h & 0xFFFFFF) / 16777215.0;
}

double ValueNoise::At(double x, double y) const {
    const double fx = std::floor(x);
    const double fy = std::floor(y);
    const int ix = static_cast<int>(fx);
    const int iy = static_cast<int>(fy);
    const double tx = SmoothStep(x - fx);
    const double ty = SmoothStep(y - fy);
    const double top = Lattice(ix, iy) + (Lattice(ix + 1, iy) - Lattice(ix, iy)) * tx;
    const double bottom =
        Lattice(ix, iy + 1) + (Lattice(ix + 1, iy + 1) - Lattice(ix, iy + 1)) * tx;
    return top + (bottom - top) * ty;
}

double ValueNoise::Fractal(double x, double y, int octaves) const {
    double sum = 0.0;
    double weight = 0.5;
    double total = 0.0;
    for (int octave = 0; octave < octaves; ++octave) {
        sum += weight * At(x, y);
        total += weight;
        x = x * 2.0 + 17.3;
        y = y * 2.0 - 9.1;
        weight *= 0.5;
    }
    // Dividing by the summed weights, 0.875 for three octaves, keeps the result within 0 to 1;
    // octaves must be at least 1.
    return sum / total;
}

} // namespace zandrel::resgen
