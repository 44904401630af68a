#pragma once

#include <vector>

#include "eng/action/Action.h"
#include "eng/core/Ref.h"

namespace eng {

// Runs actions one after the other. Time left over when one completes goes to
// the next within the same step; instant actions run in the step that
// reaches them.
class Sequence : public Action {
public:
    // Null when the list is empty or holds a null action.
    static Sequence* create(const std::vector<Action*>& actions);
    bool init(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return current_ >= actions_.size(); }
    double duration() const override;

protected:
    double advance(double dt) override;

private:
    RefVector<Action> actions_;
    std::size_t current_ = 0;
};

// Runs actions together; done when all are.
class Spawn : public Action {
public:
    // Null when the list is empty or holds a null action.
    static Spawn* create(const std::vector<Action*>& actions);
    bool init(const std::vector<Action*>& actions);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override;
    double duration() const override;

protected:
    double advance(double dt) override;

private:
    RefVector<Action> actions_;
};

// Restarts its action every time it completes, forever.
class RepeatForever : public Action {
public:
    static RepeatForever* create(Action* action);
    bool init(Action* action);
    void startWithTarget(Node* target) override;
    void stop() override;
    bool isDone() const override { return false; }
    double duration() const override { return -1.0; }

protected:
    double advance(double dt) override;

private:
    RefPtr<Action> inner_;
};

}  // namespace eng
