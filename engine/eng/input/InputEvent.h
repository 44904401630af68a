#pragma once

#include "eng/core/Math.h"

namespace eng {

// One touch, wheel or key event, in design coordinates. The mouse is touch
// 0; its wheel comes at the pointer's position with whole steps, positive
// away from the user (up), negative towards the user.
struct InputEvent {
    enum class Kind {
        TouchBegan,
        TouchMoved,
        TouchEnded,
        TouchCancelled,
        KeyPressed,
        KeyReleased,
        Wheel
    };
    Kind kind = Kind::TouchBegan;
    int touchId = 0;
    Vec2 position;
    int key = 0;
    int steps = 0;

    bool isKey() const { return kind == Kind::KeyPressed || kind == Kind::KeyReleased; }
    bool isTouch() const { return !isKey() && kind != Kind::Wheel; }
};

// Adds up a wheel's movement into whole steps. A mouse wheel moves by whole
// notches; a touchpad sends fractions, which count once they add up to a
// step. Turning the other way drops what was left over.
class WheelSteps {
public:
    // The whole steps that `amount` (as SDL reports it, with its flipped
    // direction already undone) completes.
    int add(float amount);
    float rest() const { return rest_; }

private:
    float rest_ = 0.f;
};

}  // namespace eng
