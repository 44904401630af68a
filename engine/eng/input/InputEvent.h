#pragma once

#include "eng/core/Math.h"

namespace eng {

// One touch or key event, in design coordinates. The mouse is touch 0.
struct InputEvent {
    enum class Kind { TouchBegan, TouchMoved, TouchEnded, TouchCancelled, KeyPressed, KeyReleased };
    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    Vec2 position;
    int key = 0;

    bool isTouch() const { return kind != Kind::KeyPressed && kind != Kind::KeyReleased; }
};

}  // namespace eng
