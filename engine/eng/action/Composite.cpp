/*
 * Builds actions out of other actions by passing time down and unused time back up. The containers
 * start their children themselves and step them from their own advance, without adding them to the
 * ActionManager. In Sequence and Spawn, one child with a negative duration makes the whole report
 * -1, meaning it has no end.
 */
#include "eng/action/Composite.h"

#include "eng/core/Diagnostics.h"

#include <algorithm>

namespace eng {

namespace {

bool fillList(RefVector<Action>& list, const std::vector<Action*>& actions, const char* kind) {
    if (actions.empty()) {
        report("eng: %s created with no actions", kind);
        return false;
    }
    // Checked in a separate loop before anything is added, so a null in the middle does not leave
    // a half-filled list.
    for (Action* a : actions) {
        if (!a) {
            report("eng: %s created with a null action", kind);
            return false;
        }
    }
    for (Action* a : actions)
        list.pushBack(a);
    return true;
}

}  // namespace

// --- Sequence ----------------------------------------------------------------

Sequence* Sequence::create(const std::vector<Action*>& actions) {
    return createAutoreleased<Sequence>(actions);
}

bool Sequence::init(const std::vector<Action*>& actions) {
    return fillList(actions_, actions, "Sequence");
}

void Sequence::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    current_ = 0;
    // Only the first child starts here. The others start in advance when their turn comes, so a
    // fade placed second reads the opacity left by the first.
    if (!actions_.empty()) actions_[0]->startWithTarget(target);
}

void Sequence::stop() {
    for (Action* a : actions_)
        a->stop();
    Action::stop();
}

double Sequence::duration() const {
    double total = 0.0;
    for (Action* a : actions_) {
        if (a->duration() < 0.0) return -1.0;
        total += a->duration();
    }
    return total;
}

double Sequence::advance(double dt) {
    while (current_ < actions_.size()) {
        RefPtr<Action> action(actions_[current_]);
        // With children of 0.2 s and 0.5 s and dt 0.3, the first returns 0.1, then the second
        // starts and receives that 0.1 in the same step.
        dt = action->step(dt);
        if (!action->isDone()) return 0.0;
        ++current_;
        if (current_ < actions_.size()) actions_[current_]->startWithTarget(target_);
    }
    return dt;
}

// --- Spawn -------------------------------------------------------------------

Spawn* Spawn::create(const std::vector<Action*>& actions) {
    return createAutoreleased<Spawn>(actions);
}

bool Spawn::init(const std::vector<Action*>& actions) {
    return fillList(actions_, actions, "Spawn");
}

void Spawn::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    for (Action* a : actions_)
        a->startWithTarget(target);
}

void Spawn::stop() {
    for (Action* a : actions_)
        a->stop();
    Action::stop();
}

bool Spawn::isDone() const {
    return std::all_of(actions_.begin(), actions_.end(), [](Action* a) { return a->isDone(); });
}

double Spawn::duration() const {
    double longest = 0.0;
    for (Action* a : actions_) {
        if (a->duration() < 0.0) return -1.0;
        longest = std::max(longest, a->duration());
    }
    return longest;
}

double Spawn::advance(double dt) {
    // The unused time is what the last action to finish left over.
    double left = dt;
    for (std::size_t i = 0; i < actions_.size(); ++i) {
        RefPtr<Action> action(actions_[i]);
        if (action->isDone()) continue;
        // With dt 0.5 and children needing 0.2 and 0.4 more seconds, the steps return 0.3 and 0.1.
        // The minimum, 0.1, is the time left after the slowest one.
        left = std::min(left, action->step(dt));
    }
    return isDone() ? left : 0.0;
}

// --- RepeatForever -----------------------------------------------------------

RepeatForever* RepeatForever::create(Action* action) {
    return createAutoreleased<RepeatForever>(action);
}

bool RepeatForever::init(Action* action) {
    if (!action) {
        report("eng: RepeatForever created with a null action");
        return false;
    }
    inner_ = action;
    return true;
}

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    inner_->startWithTarget(target);
}

void RepeatForever::stop() {
    inner_->stop();
    Action::stop();
}

double RepeatForever::advance(double dt) {
    // A zero-length body restarts at most once per step instead of spinning.
    const bool instant = inner_->duration() <= 0.0;
    // A short body can complete several times in one step: 0.01 s with dt 0.035 finishes three
    // times and carries 0.005 into the fourth round. The guard caps this at 1000 rounds, and time
    // beyond that is dropped.
    for (int guard = 0; guard < 1000; ++guard) {
        dt = inner_->step(dt);
        if (!inner_->isDone()) break;
        inner_->startWithTarget(target_);
        // Tested after the restart, so the body is ready for the next step even when no time is
        // left.
        if (instant || dt <= 0.0) break;
    }
    return 0.0;
}

}  // namespace eng
