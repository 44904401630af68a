#pragma once

#include <cstdint>

#include "eng/action/Action.h"
#include "eng/core/Math.h"

namespace eng {

// Waits.
class Delay : public IntervalAction {
public:
    static Delay* create(float seconds);
    bool init(float seconds) { return initWithDuration(seconds); }

protected:
    void update(double) override {}
};

// Moves the target by a delta. Relative: each step removes the offset it
// applied last and adds the new one, so other position changes made while it
// runs are kept.
class MoveBy : public IntervalAction {
public:
    static MoveBy* create(float seconds, Vec2 delta);
    bool init(float seconds, Vec2 delta);
    void startWithTarget(Node* target) override;

protected:
    void update(double t) override;

private:
    Vec2 delta_;
    Vec2 applied_;
};

// Hops `jumps` times with the given height while moving by a delta; relative
// in the same way as MoveBy, so a setPosition during the jump moves the jump.
class JumpBy : public IntervalAction {
public:
    static JumpBy* create(float seconds, Vec2 delta, float height, int jumps);
    bool init(float seconds, Vec2 delta, float height, int jumps);
    void startWithTarget(Node* target) override;

protected:
    void update(double t) override;

private:
    Vec2 delta_;
    float height_ = 0.f;
    int jumps_ = 1;
    Vec2 applied_;
};

// Changes the opacity from its value when the action starts to a target.
class FadeTo : public IntervalAction {
public:
    static FadeTo* create(float seconds, std::uint8_t opacity);
    bool init(float seconds, std::uint8_t opacity);
    void startWithTarget(Node* target) override;

protected:
    void update(double t) override;

private:
    std::uint8_t from_ = 0;
    std::uint8_t to_ = 0;
};

// To 255 from the current opacity.
class FadeIn : public FadeTo {
public:
    static FadeIn* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 255); }
};

// To 0 from the current opacity.
class FadeOut : public FadeTo {
public:
    static FadeOut* create(float seconds);
    bool init(float seconds) { return FadeTo::init(seconds, 0); }
};

}  // namespace eng
