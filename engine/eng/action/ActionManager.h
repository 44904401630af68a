#pragma once

#include <cstddef>
#include <vector>

#include "eng/action/Action.h"
#include "eng/core/Ref.h"

namespace eng {

class Node;

// Steps every running action once per frame, in the order they were run.
//
// Actions of a node that is not running are skipped (they keep their
// progress); an action run during a pass gets its first step in the next
// pass. The target and the action are retained while the action steps, so a
// callback may stop actions or remove the node; a stopped action finishes its
// step safely and is dropped afterwards.
class ActionManager {
public:
    static ActionManager& instance();

    void addAction(Action* action, Node* target);
    void removeAction(Action* action);
    void removeAllActionsFromTarget(const Node* target);
    void removeActionByTag(int tag, const Node* target);
    Action* getActionByTag(int tag, const Node* target) const;
    std::size_t numberOfRunningActions(const Node* target) const;
    // The node a live action was run on; null when it is not running.
    Node* targetOf(const Action* action) const;

    void update(double dt);
    // Drops everything (application shutdown).
    void clear();

private:
    struct Entry {
        Node* target;
        RefPtr<Action> action;
        bool dead;
    };
    void compact();

    std::vector<Entry> entries_;
    int passDepth_ = 0;
    bool dirty_ = false;
};

}  // namespace eng
