#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace eng {

class Node;

// Per-frame updates and interval timers, keyed by their target node.
//
// Entries of a node that is not running (not in the running scene) are
// skipped, so they neither fire nor accumulate time; removing a node with
// cleanup drops its entries, and a destroyed node drops them too. Entries
// added during a pass first run in the next frame. The target is retained for
// the duration of each call, so a node may remove itself (or its parent)
// from inside its own update or timer.
class Scheduler {
public:
    static Scheduler& instance();

    void scheduleUpdate(Node* target);
    void unscheduleUpdate(const Node* target);
    bool isUpdateScheduled(const Node* target) const;

    void schedule(Node* target, std::function<void(float)> fn, float interval,
                  const std::string& key);
    void unschedule(const Node* target, const std::string& key);
    bool isScheduled(const Node* target, const std::string& key) const;
    void unscheduleAll(const Node* target);

    // Marks the start of a frame's time phases (actions, updates, timers).
    // Anything scheduled from then until endFrame first runs in the next
    // frame.
    void beginFrame();
    void endFrame();
    // Calls update(dt) on every running target, in registration order.
    void runUpdates(float dt);
    // Advances every running timer by dt and fires the ones that are due.
    void runTimers(double dt);

    // Drops everything (application shutdown).
    void clear();

private:
    struct UpdateEntry {
        Node* target;
        bool dead;
        bool fresh;  // scheduled during this frame's time phases
    };
    struct Timer {
        Node* target;
        std::string key;
        std::function<void(float)> fn;
        double interval;
        double elapsed;
        bool dead;
        bool fresh;
    };

    void compact();

    std::vector<UpdateEntry> updates_;
    std::vector<std::unique_ptr<Timer>> timers_;
    int passDepth_ = 0;
    bool dirty_ = false;
    bool inFrame_ = false;
};

}  // namespace eng
