#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace Zandrel::Vantora::Rules {

// Money, points and food are summed in 64 bits and brought back into the
// value's range, [lowest, highest]: the files may hold any int in these
// fields, and no sum of two of them may overflow. Sums inside the range
// come out unchanged.
inline int clampSum(std::int64_t sum, int highest = std::numeric_limits<int>::max(),
                    int lowest = std::numeric_limits<int>::min()) {
    return static_cast<int>(std::clamp<std::int64_t>(sum, lowest, highest));
}

}  // namespace Zandrel::Vantora::Rules
