#pragma once

#include <string>
#include <vector>

#include "eng/core/Math.h"

namespace eng {

// Properties a timeline track can drive. Pos, Scale, Rotation, Opacity and
// Color are interpolated between keys; Visible and Image are stepped.
enum class TimelineProp { Pos, Scale, Rotation, Opacity, Color, Visible, Image };

// Easing of the segment that ends at a key. Step holds the previous value
// until the key's frame is reached.
enum class Easing { Linear, EaseIn, EaseOut, EaseInOut, Step };

// Maps t in [0,1] through the easing curve (quadratic curves).
float applyEasing(Easing easing, float t);

bool isSteppedProp(TimelineProp prop);

// The value of a key; which member counts depends on the track's property:
// vec (Pos, Scale), number (Rotation, Opacity), color, flag (Visible),
// text (Image).
struct KeyValue {
    Vec2 vec;
    float number = 0.f;
    Color3B color = Color3B::white();
    bool flag = false;
    std::string text;
};

struct Keyframe {
    int frame = 0;
    KeyValue value;
    Easing easing = Easing::Linear;
};

struct TimelineTrack {
    std::string node;  // path of names relative to the node the timeline runs on
    TimelineProp prop = TimelineProp::Opacity;
    std::vector<Keyframe> keys;  // strictly increasing frames, at least one

    // The value at `frame`: the first key's value before it, the last key's
    // after it, and between two keys the eased blend (or the earlier key's
    // value for stepped properties and step easing).
    KeyValue sample(int frame) const;
};

struct TimelineData {
    int fps = 30;
    int end = 0;  // last frame; the last-frame callback fires when it is reached
    std::vector<TimelineTrack> tracks;
};

}  // namespace eng
