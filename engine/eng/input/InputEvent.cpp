#include "eng/input/InputEvent.h"

#include <cmath>

namespace eng {

int WheelSteps::add(float amount) {
    if (!std::isfinite(amount) || amount == 0.f) return 0;
    if ((amount > 0.f) != (rest_ > 0.f) && rest_ != 0.f) rest_ = 0.f;
    rest_ += amount;
    // Fractions such as ten tenths add up to a hair under one step.
    constexpr float kSlack = 1e-4f;
    const float whole = rest_ > 0.f ? std::floor(rest_ + kSlack) : std::ceil(rest_ - kSlack);
    rest_ -= whole;
    if (std::fabs(rest_) < kSlack) rest_ = 0.f;
    return static_cast<int>(whole);
}

}  // namespace eng
