/*
 * Turns frame time into progress for timed actions and hands back whatever seconds they did not
 * need, so that a caller can pass them on.
 */
#include "eng/action/Action.h"

#include <algorithm>

#include "eng/core/Time.h"

namespace eng {

void Action::startWithTarget(Node* target) {
    target_ = target;
    started_ = true;
}

void Action::stop() {
    target_ = nullptr;
    started_ = false;
}

double Action::step(double dt) {
    if (isDone()) return dt;
    if (!started_) return dt;
    return advance(dt);
}

void IntervalAction::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    elapsed_ = 0.0;
    done_ = false;
}

bool IntervalAction::initWithDuration(float seconds) {
    duration_ = secondsFromFloat(seconds);
    return true;
}

double IntervalAction::advance(double dt) {
    if (done_) return dt;
    elapsed_ += dt;
    // With duration 0.5, elapsed 0.48 and dt 0.04, elapsed becomes 0.52, so update gets 1.0 and
    // 0.02 is returned.
    if (elapsed_ >= duration_ - kTimeEpsilon) {
        done_ = true;
        update(1.0);
        return std::max(0.0, elapsed_ - duration_);
    }
    update(duration_ > 0.0 ? elapsed_ / duration_ : 1.0);
    return 0.0;
}

}  // namespace eng
