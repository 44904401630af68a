/*
 * Runs per-frame update calls and interval timers for nodes. A frame goes beginFrame, the passes,
 * then endFrame, which clears the marks that hold back entries added meanwhile. Removal only marks
 * an entry dead; the shared compact step erases it once no pass is running, so a callback can
 * unschedule anything while a pass walks the lists. Targets are stored as plain pointers, so a
 * node has to be unscheduled before it is destroyed.
 */
#include "eng/core/Scheduler.h"

#include <algorithm>

#include "eng/core/Ref.h"
#include "eng/core/Time.h"
#include "eng/scene/Node.h"

namespace eng {

Scheduler& Scheduler::instance() {
    // Never destroyed: nodes released late in the process still unregister.
    static Scheduler* scheduler = new Scheduler();
    return *scheduler;
}

void Scheduler::scheduleUpdate(Node* target) {
    // A second request for the same node is ignored, so it gets one update a frame. An entry
    // already marked dead does not count, so a node can be removed and registered again within one
    // pass.
    if (!target || isUpdateScheduled(target)) return;
    updates_.push_back({target, false, inFrame_});
}

void Scheduler::unscheduleUpdate(const Node* target) {
    for (UpdateEntry& e : updates_) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            dirty_ = true;
        }
    }
    compact();
}

bool Scheduler::isUpdateScheduled(const Node* target) const {
    return std::any_of(updates_.begin(), updates_.end(),
                       [&](const UpdateEntry& e) { return e.target == target && !e.dead; });
}

void Scheduler::schedule(Node* target, std::function<void(float)> fn, float interval,
                         const std::string& key) {
    if (!target || !fn) return;
    // A live timer with the same node and key is replaced, and its elapsed time starts again from
    // zero.
    unschedule(target, key);
    auto timer = std::make_unique<Timer>();
    timer->target = target;
    timer->key = key;
    timer->fn = std::move(fn);
    timer->interval = secondsFromFloat(interval);
    timer->elapsed = 0.0;
    timer->dead = false;
    timer->fresh = inFrame_;
    timers_.push_back(std::move(timer));
}

void Scheduler::unschedule(const Node* target, const std::string& key) {
    for (auto& t : timers_) {
        if (t->target == target && t->key == key && !t->dead) {
            t->dead = true;
            dirty_ = true;
        }
    }
    compact();
}

bool Scheduler::isScheduled(const Node* target, const std::string& key) const {
    return std::any_of(timers_.begin(), timers_.end(), [&](const std::unique_ptr<Timer>& t) {
        return t->target == target && t->key == key && !t->dead;
    });
}

void Scheduler::unscheduleAll(const Node* target) {
    for (UpdateEntry& e : updates_) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            dirty_ = true;
        }
    }
    for (auto& t : timers_) {
        if (t->target == target && !t->dead) {
            t->dead = true;
            dirty_ = true;
        }
    }
    compact();
}

void Scheduler::beginFrame() {
    inFrame_ = true;
}

void Scheduler::endFrame() {
    inFrame_ = false;
    for (UpdateEntry& e : updates_)
        e.fresh = false;
    for (auto& t : timers_)
        t->fresh = false;
}

void Scheduler::runUpdates(float dt) {
    ++passDepth_;
    // Entries added by callbacks lie beyond `count`. The list is indexed afresh at each use
    // because a push_back may move its storage.
    const std::size_t count = updates_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (updates_[i].dead || updates_[i].fresh) continue;
        Node* target = updates_[i].target;
        if (!target->isRunning()) continue;
        RefPtr<Node> keep(target);
        target->update(dt);
    }
    --passDepth_;
    compact();
}

void Scheduler::runTimers(double dt) {
    ++passDepth_;
    const std::size_t count = timers_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Timer* t = timers_[i].get();
        if (t->dead || t->fresh || !t->target->isRunning()) continue;
        t->elapsed += dt;
        // With an interval of 0.1 and steps of 1/30 the timer is due on the third step, even if
        // the sum falls a hair short.
        if (t->elapsed < t->interval - kTimeEpsilon) continue;
        // Overshoot is carried over: an interval of 0.05 reached at 0.0667 leaves 0.0167. A timer
        // fires at most once per pass, however large dt is.
        t->elapsed = std::max(0.0, t->elapsed - t->interval);
        const float passed = static_cast<float>(t->interval > 0.0 ? t->interval : dt);
        RefPtr<Node> keep(t->target);
        // The timer object stays alive until the pass ends, even when the
        // callback unschedules it.
        t->fn(passed);
    }
    --passDepth_;
    compact();
}

void Scheduler::clear() {
    inFrame_ = false;
    for (UpdateEntry& e : updates_)
        e.dead = true;
    for (auto& t : timers_)
        t->dead = true;
    dirty_ = true;
    compact();
}

void Scheduler::compact() {
    if (passDepth_ > 0 || !dirty_) return;
    // Cleared before anything is destroyed, so that entries marked dead by a destructor set it
    // again and get their own compaction.
    dirty_ = false;
    updates_.erase(std::remove_if(updates_.begin(), updates_.end(),
                                  [](const UpdateEntry& e) { return e.dead; }),
                   updates_.end());
    // Destroying a timer's function may release the last reference to a node,
    // whose destructor comes back here: move the dead timers out first.
    std::vector<std::unique_ptr<Timer>> dead;
    std::vector<std::unique_ptr<Timer>> alive;
    alive.reserve(timers_.size());
    for (auto& t : timers_)
        (t->dead ? dead : alive).push_back(std::move(t));
    timers_.swap(alive);
    dead.clear();
}

}  // namespace eng
