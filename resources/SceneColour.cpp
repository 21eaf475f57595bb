/*
 * Picks colours along gradients, packs them into pixels and raises dark ones towards a wanted
 * brightness. Channels outside are sRGB-encoded, 0 to 255, while luminance is summed and scaled in
 * linear light, so ToLinear and FromLinear convert on the way in and out.
 */
#include "resources/SceneColour.h"

#include <cmath>

namespace zandrel::resgen {

namespace {

double ToLinear(double channel) {
    const double c = std::clamp(channel / 255.0, 0.0, 1.0);
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double FromLinear(double linear) {
    const double c = std::clamp(linear, 0.0, 1.0);
    return 255.0 * (c <= 0.0031308 ? c * 12.92 : 1.055 * std::pow(c, 1.0 / 2.4) - 0.055);
}

} // namespace

Rgb Gradient(std::initializer_list<std::pair<double, Rgb>> stops, double at) {
    const auto* previous = stops.begin();
    if (at <= previous->first) {
        return previous->second;
    }
    for (const auto* stop = stops.begin() + 1; stop != stops.end(); ++stop) {
        // Needs rising stops. Where two share a position, `at` already exceeds the earlier one, so
        // the zero-width span is passed over and never divides by zero.
        if (at <= stop->first) {
            return Blend(previous->second, stop->second,
                         (at - previous->first) / (stop->first - previous->first));
        }
        previous = stop;
    }
    return previous->second;
}

QRgb ToPixel(const Rgb& c) {
    // Clamping before adding the half caps the sum at 255.5, which truncates to 255.
    auto channel = [](double v) { return static_cast<int>(std::clamp(v, 0.0, 255.0) + 0.5); };
    return qRgb(channel(c.r), channel(c.g), channel(c.b));
}

double LinearLuminance(const Rgb& c) {
    return 0.2126 * ToLinear(c.r) + 0.7152 * ToLinear(c.g) + 0.0722 * ToLinear(c.b);
}

Rgb LiftedToLuminance(const Rgb& c, double floor) {
    const double luminance = LinearLuminance(c);
    if (luminance >= floor) {
        return c;
    }
    // Scale the light up first; what clipping leaves short comes as grey.
    double r = ToLinear(c.r), g = ToLinear(c.g), b = ToLinear(c.b);
    // Near black there is no hue to scale, so the floor arrives as grey: black with floor 0.05
    // gets 0.05 in each linear channel, as the weights sum to 1.
    const double gain = luminance > 1e-6 ? floor / luminance : 0.0;
    r = std::min(1.0, r * gain);
    g = std::min(1.0, g * gain);
    b = std::min(1.0, b * gain);
    const double shortfall = floor - (0.2126 * r + 0.7152 * g + 0.0722 * b);
    if (shortfall > 0.0) {
        r = std::min(1.0, r + shortfall);
        g = std::min(1.0, g + shortfall);
        b = std::min(1.0, b + shortfall);
    }
    return {FromLinear(r), FromLinear(g), FromLinear(b)};
}

} // namespace zandrel::resgen
