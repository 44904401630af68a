#include "eng/action/CallFunc.h"

namespace eng {

CallFunc* CallFunc::create(std::function<void()> fn) {
    return createAutoreleased<CallFunc>(std::move(fn));
}

bool CallFunc::init(std::function<void()> fn) {
    fn_ = std::move(fn);
    return true;
}

void CallFunc::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    done_ = false;
}

double CallFunc::advance(double dt) {
    if (done_) return dt;
    done_ = true;
    // A copy, so that the function may drop this action (and its own
    // captures) while it runs.
    if (fn_) {
        auto fn = fn_;
        fn();
    }
    return dt;
}

}  // namespace eng
