/*
 * Turns packed pixel colours into numbers the art tests can compare. ToLinear comes first, because
 * luminance, simulation and Lab are all computed from linear light and would be wrong on raw sRGB
 * bytes. Simulate returns linear light again, so it can sit between ToLinear and ToLab, and
 * Ciede2000 then takes two Lab colours. The functions keep no state between calls apart from
 * constant matrices.
 */
#include "tests/resources/ColourScience.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace zandrel::test {

namespace {

using Matrix = std::array<std::array<double, 3>, 3>;

// The matrices are static so that the returned reference outlives the call. Each row sums to 1
// within rounding, which keeps white and greys unchanged in every simulated vision; an edited
// coefficient must keep that sum.
const Matrix& SimulationMatrix(Vision vision) {
    static const Matrix identity{{{1, 0, 0}, {0, 1, 0}, {0, 0, 1}}};
    static const Matrix protanopia{{{0.152286, 1.052583, -0.204868},
                                    {0.114503, 0.786281, 0.099216},
                                    {-0.003882, -0.048116, 1.051998}}};
    static const Matrix deuteranopia{{{0.367322, 0.860646, -0.227968},
                                      {0.280085, 0.672501, 0.047413},
                                      {-0.011820, 0.042940, 0.968881}}};
    static const Matrix tritanopia{{{1.255528, -0.076749, -0.178779},
                                    {-0.078411, 0.930809, 0.147602},
                                    {0.004733, 0.691367, 0.303900}}};
    switch (vision) {
    case Vision::Deuteranopia:
        return deuteranopia;
    case Vision::Protanopia:
        return protanopia;
    case Vision::Tritanopia:
        return tritanopia;
    case Vision::Normal:
        break;
    }
    return identity;
}

double Radians(double degrees) { return degrees * std::numbers::pi / 180.0; }

// Takes b before a, as atan2 does, and moves its -180 to 180 range to 0 to 360: b = -1, a = 0
// gives -90, returned as 270. A grey with a and b both 0 gets hue 0.
double HueDegrees(double b, double a) {
    const double degrees = std::atan2(b, a) * 180.0 / std::numbers::pi;
    return degrees < 0.0 ? degrees + 360.0 : degrees;
}

} // namespace

std::string VisionName(Vision vision) {
    switch (vision) {
    case Vision::Deuteranopia:
        return "deuteranopia";
    case Vision::Protanopia:
        return "protanopia";
    case Vision::Tritanopia:
        return "tritanopia";
    case Vision::Normal:
        break;
    }
    return "normal vision";
}

LinearRgb ToLinear(std::uint32_t rgb) {
    auto channel = [](std::uint32_t value) {
        // Undoes the sRGB curve, which is a straight line near black and a power above it. Byte
        // 128 is 0.502 of full scale but only about 0.216 in linear light.
        const double c = value / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return {channel(rgb >> 16 & 0xFF), channel(rgb >> 8 & 0xFF), channel(rgb & 0xFF)};
}

double Luminance(const LinearRgb& colour) {
    return 0.2126 * colour.r + 0.7152 * colour.g + 0.0722 * colour.b;
}

double ContrastRatio(double luminanceA, double luminanceB) {
    // Sorting the two makes the argument order irrelevant and the result at least 1. The 0.05
    // keeps black from dividing by zero: white on black gives 1.05 / 0.05 = 21.
    return (std::max(luminanceA, luminanceB) + 0.05) / (std::min(luminanceA, luminanceB) + 0.05);
}

LinearRgb Simulate(const LinearRgb& colour, Vision vision) {
    const Matrix& m = SimulationMatrix(vision);
    auto row = [&](int i) {
        const auto& r = m[static_cast<std::size_t>(i)];
        // The matrices can leave the valid range: pure green under protanopia gives red 1.052583
        // and blue -0.048116, clamped to 1 and 0.
        return std::clamp(r[0] * colour.r + r[1] * colour.g + r[2] * colour.b, 0.0, 1.0);
    };
    return {row(0), row(1), row(2)};
}

Lab ToLab(const LinearRgb& c) {
    // Dividing x and z by those of the D65 white point brings white to about 1 on all three axes,
    // so its a and b come out near 0.
    const double x = (0.4124 * c.r + 0.3576 * c.g + 0.1805 * c.b) / 0.95047;
    const double y = 0.2126 * c.r + 0.7152 * c.g + 0.0722 * c.b;
    const double z = (0.0193 * c.r + 0.1192 * c.g + 0.9505 * c.b) / 1.08883;
    auto f = [](double t) {
        // The straight piece replaces the cube root near zero, where that grows too steep. Black
        // gives 16 / 116 on each axis, hence L = 0.
        return t > 216.0 / 24389.0 ? std::cbrt(t) : (24389.0 / 27.0 * t + 16.0) / 116.0;
    };
    return {116.0 * f(y) - 16.0, 500.0 * (f(x) - f(y)), 200.0 * (f(y) - f(z))};
}

double Ciede2000(const Lab& first, const Lab& second) {
    const double pow25to7 = std::pow(25.0, 7.0);
    const double meanC = (std::hypot(first.a, first.b) + std::hypot(second.a, second.b)) / 2.0;
    // Stretches a for weak colours: g is 0.5 when both are grey and falls towards 0 as chroma
    // grows.
    const double g = 0.5 * (1.0 - std::sqrt(std::pow(meanC, 7.0) / (std::pow(meanC, 7.0) + pow25to7)));
    const double a1 = (1.0 + g) * first.a;
    const double a2 = (1.0 + g) * second.a;
    const double c1 = std::hypot(a1, first.b);
    const double c2 = std::hypot(a2, second.b);
    const double h1 = HueDegrees(first.b, a1);
    const double h2 = HueDegrees(second.b, a2);

    double dh = 0.0;
    // A grey has no meaningful hue, so a pair with one keeps a hue difference of 0. Otherwise the
    // difference goes the short way round: hues 350 and 10 give -340, which becomes 20.
    if (c1 * c2 != 0.0) {
        dh = h2 - h1;
        if (dh > 180.0)
            dh -= 360.0;
        else if (dh < -180.0)
            dh += 360.0;
    }
    const double dL = second.L - first.L;
    const double dC = c2 - c1;
    // The hue step as a chord length, in the same units as dL and dC. Its sign matters in the
    // rotation term at the end.
    const double dH = 2.0 * std::sqrt(c1 * c2) * std::sin(Radians(dh / 2.0));

    const double meanL = (first.L + second.L) / 2.0;
    const double meanCp = (c1 + c2) / 2.0;
    double meanH = h1 + h2;
    // The mean hue must lie on the short arc too: 350 and 10 average to 0, not 180. With a grey in
    // the pair the plain sum stands, since the grey adds 0.
    if (c1 * c2 != 0.0) {
        if (std::abs(h1 - h2) > 180.0)
            meanH = (h1 + h2 < 360.0) ? (h1 + h2 + 360.0) / 2.0 : (h1 + h2 - 360.0) / 2.0;
        else
            meanH = (h1 + h2) / 2.0;
    }
    const double t = 1.0 - 0.17 * std::cos(Radians(meanH - 30.0)) +
                     0.24 * std::cos(Radians(2.0 * meanH)) +
                     0.32 * std::cos(Radians(3.0 * meanH + 6.0)) -
                     0.20 * std::cos(Radians(4.0 * meanH - 63.0));
    const double dTheta = 30.0 * std::exp(-std::pow((meanH - 275.0) / 25.0, 2.0));
    const double rc = 2.0 * std::sqrt(std::pow(meanCp, 7.0) / (std::pow(meanCp, 7.0) + pow25to7));
    const double sl = 1.0 + 0.015 * std::pow(meanL - 50.0, 2.0) /
                                std::sqrt(20.0 + std::pow(meanL - 50.0, 2.0));
    const double sc = 1.0 + 0.045 * meanCp;
    const double sh = 1.0 + 0.015 * meanCp * t;
    // Couples chroma and hue differences for blues only in effect: dTheta peaks at 30 degrees at
    // hue 275 and fades quickly to either side.
    const double rt = -std::sin(Radians(2.0 * dTheta)) * rc;
    return std::sqrt(std::pow(dL / sl, 2.0) + std::pow(dC / sc, 2.0) + std::pow(dH / sh, 2.0) +
                     rt * (dC / sc) * (dH / sh));
}

} // namespace zandrel::test
