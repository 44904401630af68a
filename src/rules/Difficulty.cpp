#include "rules/Difficulty.h"

#include <limits>

namespace Zandrel::Vantora::Difficulty {

namespace {

// The factors of one rule for the states 1, 3 and 4. Float literals on
// purpose: the product must be formed in single precision (90 x 0.7 is 63 in
// float but 62 in double).
struct Factors {
    float generous;
    float hard;
    float hardest;
};

int scale(DifficultyState state, float value, const Factors& factors) {
    float factor = 1.0f;
    switch (state) {
        case 1:
            factor = factors.generous;
            break;
        case 3:
            factor = factors.hard;
            break;
        case 4:
            factor = factors.hardest;
            break;
        default:
            break;
    }
    const float product = value * factor;
    // A value near the int limits (money read from a file) may scale past them.
    constexpr float kIntLimit = 2147483648.f;  // 2^31
    if (product >= kIntLimit) return std::numeric_limits<int>::max();
    if (product < -kIntLimit) return std::numeric_limits<int>::min();
    return static_cast<int>(product);
}

}  // namespace

int Difficulty::getAddMoneyValue(DifficultyState state, float value) {
    return scale(state, value, {1.65f, 0.8f, 0.7f});
}

int Difficulty::getAddPointValue(DifficultyState state, float value) {
    return scale(state, value, {1.4f, 0.9f, 0.8f});
}

int Difficulty::getAddFoodValue(DifficultyState state, float value) {
    return scale(state, value, {2.0f, 0.85f, 0.7f});
}

int Difficulty::getKouekiValue(DifficultyState state, float value) {
    return scale(state, value, {1.5f, 0.8f, 0.5f});
}

int Difficulty::getHourokuValue(DifficultyState state, float value) {
    return scale(state, value, {2.0f, 0.8f, 0.7f});
}

int Difficulty::getGishinValue(DifficultyState state, float value) {
    return scale(state, value, {2.0f, 0.9f, 0.8f});
}

}  // namespace Zandrel::Vantora::Difficulty
