#include "resources/Ridge.h"

#include <algorithm>
#include <cmath>

namespace zandrel::resgen {

Ridge::Ridge(const RidgeShape& shape, int columns)
    : tops_(static_cast<std::size_t>(columns) + 1), rises_(tops_.size()) {
    const ValueNoise noise(shape.seed);
    for (std::size_t i = 0; i < tops_.size(); ++i) {
        const double u = static_cast<double>(i) / columns;
        double height = noise.Fractal(u * shape.features, shape.seed % 97 * 0.37, shape.octaves);
        // Folding the noise about its middle turns round tops into crests.
        const double folded = 1.0 - std::abs(2.0 * height - 1.0);
        height = height * (1.0 - shape.sharpness) + folded * shape.sharpness;
        tops_[i] = shape.baseline - (height - 0.5) * 2.0 * shape.amplitude + shape.tilt * (u - 0.5);
    }
    // The slope over a few columns either side, so light changes smoothly
    // along the ridge instead of flickering from column to column.
    const std::size_t reach = static_cast<std::size_t>(columns / 90 + 1);
    for (std::size_t i = 0; i < tops_.size(); ++i) {
        const std::size_t before = i < reach ? 0 : i - reach;
        const std::size_t after = std::min(i + reach, tops_.size() - 1);
        // Height is measured downwards, so a climb to the right lowers the top.
        rises_[i] = -(tops_[after] - tops_[before]) * columns / static_cast<double>(after - before);
    }
    const std::size_t around = static_cast<std::size_t>(columns / 30 + 1);
    for (std::size_t i = 0; i < tops_.size(); ++i) {
        const std::size_t from = i < around ? 0 : i - around;
        const std::size_t to = std::min(i + around, tops_.size() - 1);
        // Heights grow downwards: the peak is the smallest top around it.
        if (std::min_element(tops_.begin() + static_cast<long>(from), tops_.begin() + static_cast<long>(to) + 1) ==
            tops_.begin() + static_cast<long>(i)) {
            peaks_.push_back(static_cast<double>(i) / columns);
        }
    }
}

double Ridge::NearestPeak(double u) const {
    double nearest = 0.5;
    for (double peak : peaks_) {
        if (std::abs(peak - u) < std::abs(nearest - u)) {
            nearest = peak;
        }
    }
    return nearest;
}

double Ridge::Sample(const std::vector<double>& values, double u) const {
    const double at = std::clamp(u, 0.0, 1.0) * static_cast<double>(values.size() - 1);
    const auto index = static_cast<std::size_t>(at);
    const std::size_t next = std::min(index + 1, values.size() - 1);
    const double t = at - static_cast<double>(index);
    return values[index] + (values[next] - values[index]) * t;
}

double Ridge::TopAt(double u) const { return Sample(tops_, u); }

double Ridge::RiseAt(double u) const { return Sample(rises_, u); }

} // namespace zandrel::resgen
