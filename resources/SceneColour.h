#pragma once
// Colour arithmetic for the painted background pictures: colours as floating
// point (0 to 255 a channel) so gradients and haze blend without rounding,
// and the few tone steps every scene shares.

#include <QRgb>

#include <algorithm>
#include <initializer_list>
#include <utility>

namespace zandrel::resgen {

struct Rgb {
    double r, g, b; // 0 to 255
};

inline Rgb Blend(const Rgb& a, const Rgb& b, double t) {
    t = std::clamp(t, 0.0, 1.0);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}

inline Rgb Scaled(const Rgb& c, double factor) {
    return {c.r * factor, c.g * factor, c.b * factor};
}

// 0 below `from`, 1 above `to`, smooth between.
inline double SmoothStep(double from, double to, double x) {
    const double t = std::clamp((x - from) / (to - from), 0.0, 1.0);
    return t * t * (3.0 - 2.0 * t);
}

// A colour along stops at rising positions; before the first and after the
// last the end colours hold.
Rgb Gradient(std::initializer_list<std::pair<double, Rgb>> stops, double at);

QRgb ToPixel(const Rgb& c);

// The relative luminance (0 to 1, linear light) of an sRGB colour.
double LinearLuminance(const Rgb& c);

// The colour lifted, keeping its hue, until its luminance is at least `floor`.
Rgb LiftedToLuminance(const Rgb& c, double floor);

} // namespace zandrel::resgen
