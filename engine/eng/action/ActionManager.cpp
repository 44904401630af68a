/*
 * Pairs actions with nodes in one flat list and steps the live pairs in insertion order. Removing
 * an action only marks its entry dead; compact takes dead entries out once no pass is running.
 * Indices therefore stay valid while callbacks add or remove actions in the middle of a step.
 */
#include "eng/action/ActionManager.h"

#include <algorithm>

#include "eng/scene/Node.h"

namespace eng {

ActionManager& ActionManager::instance() {
    // Never destroyed: nodes released late in the process still unregister.
    static ActionManager* manager = new ActionManager();
    return *manager;
}

void ActionManager::addAction(Action* action, Node* target) {
    if (!action || !target) return;
    for (const Entry& e : entries_) {
        // Running one action object twice would step it twice per frame.
        if (e.action.get() == action && !e.dead) return;
    }
    entries_.push_back({target, RefPtr<Action>(action), false});
}

void ActionManager::removeAction(Action* action) {
    for (Entry& e : entries_) {
        if (e.action.get() == action && !e.dead) {
            e.dead = true;
            dirty_ = true;
        }
    }
    compact();
}

void ActionManager::removeAllActionsFromTarget(const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.dead) {
            e.dead = true;
            dirty_ = true;
        }
    }
    compact();
}

void ActionManager::removeActionByTag(int tag, const Node* target) {
    for (Entry& e : entries_) {
        if (e.target == target && !e.dead && e.action->getTag() == tag) {
            e.dead = true;
            dirty_ = true;
            // Stops at the first live match, so other actions with the same tag on this node keep
            // running.
            break;
        }
    }
    compact();
}

Action* ActionManager::getActionByTag(int tag, const Node* target) const {
    for (const Entry& e : entries_)
        if (e.target == target && !e.dead && e.action->getTag() == tag) return e.action.get();
    return nullptr;
}

std::size_t ActionManager::numberOfRunningActions(const Node* target) const {
    return static_cast<std::size_t>(
        std::count_if(entries_.begin(), entries_.end(),
                      [&](const Entry& e) { return e.target == target && !e.dead; }));
}

Node* ActionManager::targetOf(const Action* action) const {
    for (const Entry& e : entries_)
        if (e.action.get() == action && !e.dead) return e.target;
    return nullptr;
}

void ActionManager::update(double dt) {
    ++passDepth_;
    // Fixed before the loop, so entries appended by a callback wait for the next pass. The loop
    // uses indices because such an append may reallocate entries_.
    const std::size_t count = entries_.size();
    for (std::size_t i = 0; i < count; ++i) {
        if (entries_[i].dead) continue;
        Node* target = entries_[i].target;
        if (!target->isRunning()) continue;
        RefPtr<Node> keepTarget(target);
        RefPtr<Action> action = entries_[i].action;
        if (!action->isStarted()) action->startWithTarget(target);
        action->step(dt);
        // A callback may have marked this entry dead during the step. It is still at index i,
        // because compact does nothing while passDepth_ is above zero.
        if (action->isDone() && !entries_[i].dead) {
            entries_[i].dead = true;
            dirty_ = true;
        }
    }
    --passDepth_;
    compact();
}

void ActionManager::clear() {
    for (Entry& e : entries_)
        e.dead = true;
    dirty_ = true;
    compact();
}

void ActionManager::compact() {
    // Inside a pass dirty_ stays set, so the compact call at the end of update does the postponed
    // work.
    if (passDepth_ > 0 || !dirty_) return;
    dirty_ = false;
    // Releasing an action may release the last reference to a node, whose
    // destructor comes back here: settle the list before anything is freed.
    std::vector<Entry> dead;
    std::vector<Entry> alive;
    alive.reserve(entries_.size());
    for (Entry& e : entries_)
        (e.dead ? dead : alive).push_back(std::move(e));
    entries_.swap(alive);
    // Runs on a local list after the swap, so a nested call to the manager sees only the surviving
    // entries.
    for (Entry& e : dead)
        e.action->stop();
    dead.clear();
}

}  // namespace eng
