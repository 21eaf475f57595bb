#pragma once
// Colour measures for the art checks: relative luminance and contrast ratio
// as in WCAG, colour-vision-deficiency simulation (Machado, Oliveira and
// Fernandes 2009, full severity) and the CIEDE2000 colour difference.

#include <cstdint>
#include <string>

namespace zandrel::test {

// A colour in linear-light sRGB, each channel 0 to 1.
struct LinearRgb {
    double r = 0.0, g = 0.0, b = 0.0;
};

struct Lab {
    double L = 0.0, a = 0.0, b = 0.0;
};

enum class Vision { Normal, Deuteranopia, Protanopia, Tritanopia };
inline constexpr Vision kVisions[] = {Vision::Normal, Vision::Deuteranopia, Vision::Protanopia,
                                      Vision::Tritanopia};
std::string VisionName(Vision vision);

LinearRgb ToLinear(std::uint32_t rgb); // from 0xRRGGBB
double Luminance(const LinearRgb& colour);
double ContrastRatio(double luminanceA, double luminanceB);

LinearRgb Simulate(const LinearRgb& colour, Vision vision);
Lab ToLab(const LinearRgb& colour);
double Ciede2000(const Lab& first, const Lab& second);

} // namespace zandrel::test
