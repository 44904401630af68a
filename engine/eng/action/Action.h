#pragma once

#include "eng/core/Ref.h"

namespace eng {

class Node;

// A timed change applied to a node by the ActionManager.
//
// Time is passed in seconds as double and accumulated in double; a timed
// action completes in the step where elapsed >= duration - 1e-9. An action is
// started lazily, in its first step, so "from" values (opacity, position) are
// read when it begins to act.
class Action : public Ref {
public:
    // Binds the action to its target and resets its progress.
    virtual void startWithTarget(Node* target);
    // Unbinds the action; called by the manager when it is dropped.
    virtual void stop();
    // Advances by dt (starting first if needed) and returns the part of dt
    // that was not used because the action completed.
    double step(double dt);
    virtual bool isDone() const = 0;
    // Zero for instant actions; negative for actions that never end.
    virtual double duration() const = 0;

    Node* getTarget() const { return target_; }
    bool isStarted() const { return started_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

protected:
    Action() = default;
    // Called by step after the first start; returns the unused time.
    virtual double advance(double dt) = 0;

    Node* target_ = nullptr;

private:
    bool started_ = false;
    int tag_ = -1;
};

// An action over a fixed duration that maps its progress 0..1 to the target.
class IntervalAction : public Action {
public:
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    double duration() const override { return duration_; }
    double elapsed() const { return elapsed_; }

protected:
    bool initWithDuration(float seconds);
    double advance(double dt) override;
    // Progress t in 0..1; called every step, with exactly 1 on the last.
    virtual void update(double t) = 0;

private:
    double duration_ = 0.0;
    double elapsed_ = 0.0;
    bool done_ = false;
};

}  // namespace eng
