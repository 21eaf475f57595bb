#pragma once
// The safety net on the summed output: samples below the knee pass unchanged,
// louder ones bend smoothly towards a ceiling under full scale, so a rare
// overload neither wraps nor clips hard. The mix's gains keep it from acting
// in normal play.

#include <cmath>

namespace zandrel::sound {

inline constexpr float kLimiterKnee = 0.9f;
inline constexpr float kLimiterCeiling = 0.98f;

inline float SoftLimit(float sample) {
    const float size = std::fabs(sample);
    if (size <= kLimiterKnee)
        return sample;
    constexpr float range = kLimiterCeiling - kLimiterKnee;
    const float limited = kLimiterKnee + range * std::tanh((size - kLimiterKnee) / range);
    return std::copysign(limited, sample);
}

} // namespace zandrel::sound
