/*
 * Writes position or opacity to the target for a progress value t. The movements remember the
 * offset they applied last and add only the difference, while the fades compute an absolute value
 * from the opacity captured at the start. Per-run state is reset in startWithTarget, so the same
 * action can run again.
 */
#include "eng/action/IntervalActions.h"

#include <cmath>

#include "eng/scene/Node.h"

namespace eng {

Delay* Delay::create(float seconds) {
    return createAutoreleased<Delay>(seconds);
}

MoveBy* MoveBy::create(float seconds, Vec2 delta) {
    return createAutoreleased<MoveBy>(seconds, delta);
}

bool MoveBy::init(float seconds, Vec2 delta) {
    delta_ = delta;
    return initWithDuration(seconds);
}

void MoveBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    applied_ = {};
}

void MoveBy::update(double t) {
    if (!target_) return;
    const float k = static_cast<float>(t);
    const Vec2 offset{delta_.x * k, delta_.y * k};
    // With delta x 100 and t going from 0.2 to 0.5, this takes away 20 and adds 50, a net move of
    // 30.
    target_->setPosition(target_->getPosition() - applied_ + offset);
    applied_ = offset;
}

JumpBy* JumpBy::create(float seconds, Vec2 delta, float height, int jumps) {
    return createAutoreleased<JumpBy>(seconds, delta, height, jumps);
}

bool JumpBy::init(float seconds, Vec2 delta, float height, int jumps) {
    // Ensures at least one hop, so the rise in update follows at least one full arc.
    if (jumps < 1) return false;
    delta_ = delta;
    height_ = height;
    jumps_ = jumps;
    return initWithDuration(seconds);
}

void JumpBy::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    applied_ = {};
}

void JumpBy::update(double t) {
    if (!target_) return;
    const double hops = t * jumps_;
    double frac = hops - std::floor(hops);
    if (t >= 1.0) frac = 0.0;
    // A parabola that is 0 at both ends of a hop and height_ in the middle. With 2 jumps, t 0.25
    // gives hops 0.5 and the full height; t 0.5 gives hops 1.0, back on the ground.
    const double rise = 4.0 * height_ * frac * (1.0 - frac);
    const Vec2 offset{static_cast<float>(delta_.x * t), static_cast<float>(delta_.y * t + rise)};
    target_->setPosition(target_->getPosition() - applied_ + offset);
    applied_ = offset;
}

FadeTo* FadeTo::create(float seconds, std::uint8_t opacity) {
    return createAutoreleased<FadeTo>(seconds, opacity);
}

bool FadeTo::init(float seconds, std::uint8_t opacity) {
    to_ = opacity;
    return initWithDuration(seconds);
}

void FadeTo::startWithTarget(Node* target) {
    IntervalAction::startWithTarget(target);
    from_ = target ? target->getOpacity() : 0;
}

void FadeTo::update(double t) {
    if (!target_) return;
    const double value = from_ + (static_cast<double>(to_) - from_) * t;
    // Rounds to nearest instead of truncating: from 0 to 255 at t 0.5 the value is 127.5, which is
    // stored as 128.
    target_->setOpacity(static_cast<std::uint8_t>(std::lround(value)));
}

FadeIn* FadeIn::create(float seconds) {
    return createAutoreleased<FadeIn>(seconds);
}

FadeOut* FadeOut::create(float seconds) {
    return createAutoreleased<FadeOut>(seconds);
}

}  // namespace eng
