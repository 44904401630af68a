/*
 * Keeps a list of key listeners, each tied to a node, and calls the matching callback when a key
 * goes down or up. Dispatch walks a copy of the list, so removal also clears the listener's node,
 * which is how a running dispatch learns to skip it.
 */
#include "eng/input/Keys.h"

#include "eng/core/Diagnostics.h"
#include "eng/scene/Node.h"

namespace eng {

KeyListener* KeyListener::create() {
    return createAutoreleased<KeyListener>();
}

KeyDispatcher& KeyDispatcher::instance() {
    // Never destroyed: nodes released late in the process still unregister.
    static KeyDispatcher* dispatcher = new KeyDispatcher();
    return *dispatcher;
}

void KeyDispatcher::addListener(KeyListener* listener, Node* node) {
    if (!listener || !node) {
        report("eng: key listener added without a listener or a node");
        return;
    }
    // Adding a registered listener again changes nothing: it keeps the node it was first given.
    if (listeners_.contains(listener)) return;
    listener->node_ = node;
    listeners_.pushBack(listener);
}

void KeyDispatcher::removeListener(KeyListener* listener) {
    if (!listener || !listeners_.contains(listener)) return;
    listener->node_ = nullptr;
    listeners_.eraseObject(listener);
}

void KeyDispatcher::removeListenersFor(const Node* node) {
    // Walking backwards means an erase shifts only entries already visited.
    for (std::size_t i = listeners_.size(); i-- > 0;) {
        KeyListener* listener = listeners_[i];
        if (listener->node_ == node) {
            listener->node_ = nullptr;
            listeners_.erase(i);
        }
    }
}

void KeyDispatcher::dispatch(KeyCode key, bool pressed) {
    // A copy: callbacks may add or remove listeners, or end the scene.
    const RefVector<KeyListener> listeners = listeners_;
    for (KeyListener* listener : listeners) {
        Node* node = listener->node_;
        if (!node || !node->isRunning()) continue;
        RefPtr<Node> keep(node);
        const auto& callback = pressed ? listener->onKeyPressed : listener->onKeyReleased;
        if (!callback) continue;
        // The copy stays valid if the callback replaces or clears the listener's own function
        // while it runs.
        auto fn = callback;
        fn(key, node);
    }
}

void KeyDispatcher::clear() {
    for (KeyListener* listener : listeners_)
        listener->node_ = nullptr;
    listeners_.clear();
}

}  // namespace eng
