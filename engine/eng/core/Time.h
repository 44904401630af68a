#pragma once

#include <cmath>

namespace eng {

// A timed step completes once its elapsed time reaches its length minus this
// margin, so that sums of 1/30 land on the intended frame.
inline constexpr double kTimeEpsilon = 1e-9;

// The length of one frame: every frame advances time by exactly this much.
inline constexpr double kFrameSeconds = 1.0 / 30.0;

// Durations arrive as float (0.3f is 0.30000001...). Round them to whole
// microseconds so that 0.3 s is 9 frames and not 10.
inline double secondsFromFloat(float seconds) {
    if (!(seconds > 0.f)) return 0.0;
    return std::round(static_cast<double>(seconds) * 1e6) / 1e6;
}

}  // namespace eng
