#pragma once
// The outline of a range of hills, dunes or mountains across a background
// picture: its height at every column, and how steeply it rises there, so a
// slope turned towards the sun can be lit and one turned away shaded.

#include "resources/ValueNoise.h"

#include <vector>

namespace zandrel::resgen {

struct RidgeShape {
    std::uint32_t seed;
    double baseline;  // where the ridge lies on average, 0 (top) to 1 (bottom)
    double amplitude; // how far it rises and falls about the baseline
    double features;  // hills across the picture
    int octaves;      // 1 for smooth rolling hills, more for rugged peaks
    double sharpness = 0.0; // 0 rounded; towards 1 the crests fold into sharp ridges
    double tilt = 0.0;      // how much lower the ridge lies at the right than at the left
};

class Ridge {
public:
    Ridge(const RidgeShape& shape, int columns);

    // The ridge's top at horizontal position u (0 to 1), as a picture height 0 to 1.
    double TopAt(double u) const;

    // The rise of the ridge to the right at u: positive where it climbs.
    double RiseAt(double u) const;

    // The horizontal position of the peak nearest to u: the highest point
    // within a thirtieth of the picture either side, so a range of mountains
    // can be shaded face by face.
    double NearestPeak(double u) const;

private:
    double Sample(const std::vector<double>& values, double u) const;

    std::vector<double> tops_;
    std::vector<double> rises_;
    std::vector<double> peaks_; // 0 to 1, left to right
};

} // namespace zandrel::resgen
