#pragma once

#include <functional>

#include "eng/action/Action.h"

namespace eng {

// Calls a function once, in the step that reaches it.
class CallFunc : public Action {
public:
    static CallFunc* create(std::function<void()> fn);
    bool init(std::function<void()> fn);
    void startWithTarget(Node* target) override;
    bool isDone() const override { return done_; }
    double duration() const override { return 0.0; }

protected:
    double advance(double dt) override;

private:
    std::function<void()> fn_;
    bool done_ = false;
};

}  // namespace eng
