#pragma once

#include <functional>
#include <vector>

#include "eng/core/Ref.h"

namespace eng {

class Node;

enum class KeyCode : int {
    None = 0,
    // Escape on the desktop, the system back key on devices.
    Back = 6,
};

// Key callbacks bound to a node: they fire only while that node is in the
// running scene, and go away when the node is cleaned up or destroyed.
class KeyListener : public Ref {
public:
    static KeyListener* create();
    bool init() { return true; }

    std::function<void(KeyCode, Node*)> onKeyPressed;
    std::function<void(KeyCode, Node*)> onKeyReleased;

    Node* node() const { return node_; }

private:
    friend class KeyDispatcher;
    Node* node_ = nullptr;
};

// Delivers key events to the listeners whose node is running, in the order
// they were added.
class KeyDispatcher {
public:
    static KeyDispatcher& instance();

    // Retains the listener; the node is not retained.
    void addListener(KeyListener* listener, Node* node);
    void removeListener(KeyListener* listener);
    void removeListenersFor(const Node* node);
    std::size_t listenerCount() const { return listeners_.size(); }

    void dispatch(KeyCode key, bool pressed);
    void clear();

private:
    RefVector<KeyListener> listeners_;
};

}  // namespace eng
