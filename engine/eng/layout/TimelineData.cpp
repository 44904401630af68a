/*
 * Computes the value of a track at a given frame. TimelineTrack::sample finds the two keys around
 * the frame, bends the progress between them with the later key's easing, and blends their values;
 * stepped properties return the earlier key's value before any blending.
 */
#include "eng/layout/TimelineData.h"

#include <algorithm>
#include <cmath>

namespace eng {

float applyEasing(Easing easing, float t) {
    t = std::clamp(t, 0.f, 1.f);
    switch (easing) {
        case Easing::Linear:
            return t;
        case Easing::EaseIn:
            return t * t;
        case Easing::EaseOut:
            return 1.f - (1.f - t) * (1.f - t);
        // The two halves meet at 0.5: t 0.25 gives 0.125 and t 0.75 gives 0.875.
        case Easing::EaseInOut:
            return t < 0.5f ? 2.f * t * t : 1.f - 2.f * (1.f - t) * (1.f - t);
        case Easing::Step:
            return t >= 1.f ? 1.f : 0.f;
    }
    return t;
}

bool isSteppedProp(TimelineProp prop) {
    return prop == TimelineProp::Visible || prop == TimelineProp::Image;
}

namespace {

float lerp(float a, float b, float t) {
    return a + (b - a) * t;
}

std::uint8_t lerpByte(std::uint8_t a, std::uint8_t b, float t) {
    // Rounding first avoids truncation: halfway from 0 to 255 is 127.5, stored as 128.
    const float v = std::round(lerp(static_cast<float>(a), static_cast<float>(b), t));
    return static_cast<std::uint8_t>(std::clamp(v, 0.f, 255.f));
}

}  // namespace

KeyValue TimelineTrack::sample(int frame) const {
    if (keys.empty()) return {};
    // These two returns leave only frames strictly between the first and last key, so the search
    // below finds a key that has a predecessor.
    if (frame <= keys.front().frame) return keys.front().value;
    if (frame >= keys.back().frame) return keys.back().value;
    // The first key whose frame is beyond `frame`; the segment is [i-1, i].
    auto it = std::upper_bound(keys.begin(), keys.end(), frame,
                               [](int f, const Keyframe& k) { return f < k.frame; });
    const Keyframe& b = *it;
    const Keyframe& a = *(it - 1);
    if (isSteppedProp(prop)) return a.value;
    // Strictly increasing key frames keep the divisor above zero. Frame 15 between keys 10 and 20
    // gives 0.5; EaseIn makes it 0.25, so numbers 100 and 200 blend to 125.
    const float raw = static_cast<float>(frame - a.frame) / static_cast<float>(b.frame - a.frame);
    const float t = applyEasing(b.easing, raw);
    // Starting from the earlier key carries over flag and text, which are not blended.
    KeyValue v = a.value;
    v.vec = {lerp(a.value.vec.x, b.value.vec.x, t), lerp(a.value.vec.y, b.value.vec.y, t)};
    v.number = lerp(a.value.number, b.value.number, t);
    v.color = {lerpByte(a.value.color.r, b.value.color.r, t),
               lerpByte(a.value.color.g, b.value.color.g, t),
               lerpByte(a.value.color.b, b.value.color.b, t)};
    return v;
}

}  // namespace eng
