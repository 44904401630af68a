/*
 * Turns touch and wheel input into calls on the widgets under the pointer. A began picks
 * recipients from the top down and the scroll containers that may follow; moves go to the
 * recipients, one container may take over the drag, and an end or a cancel closes the touch. State
 * is kept per touch id but stays out of the map while handlers run, since they may inject, cancel
 * or reset; a generation counter shows when touches were cancelled or reset meanwhile. An event
 * for another root than the one the touch began in cancels it.
 */
#include "eng/input/TouchDispatcher.h"

#include <algorithm>

#include "eng/app/App.h"
#include "eng/input/InputEvent.h"
#include "eng/scene/Node.h"
#include "eng/scene/Scene.h"
#include "eng/ui/ScrollView.h"
#include "eng/ui/Widget.h"

namespace eng {

namespace {

// Widgets under the point in drawing order (the last one is on top).
// Subtrees of hidden nodes, of disabled widgets and of clipping widgets the
// point lies outside of are left out.
void collect(Node* node, Vec2 point, std::vector<Widget*>& out) {
    if (!node->isVisible()) return;
    auto* widget = dynamic_cast<Widget*>(node);
    bool descend = true;
    if (widget) {
        // Only the children are dropped here. The disabled widget itself can still be listed
        // below, so that it blocks what lies under it.
        if (!widget->isEnabled()) descend = false;
        if (widget->clipsChildren() && !widget->hitTest(point)) descend = false;
    }
    const auto& children = node->getChildren();
    // Relies on children being sorted by z-order. With orders -1, 0 and 3 the list gets the -1
    // child, then the widget itself, then the other two.
    std::size_t i = 0;
    if (descend)
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            collect(children[i], point, out);
    if (widget && widget->isTouchEnabled() && widget->hitTest(point)) out.push_back(widget);
    if (descend)
        for (; i < children.size(); ++i)
            collect(children[i], point, out);
}

int depthOf(const Node* node) {
    int d = 0;
    for (; node; node = node->getParent())
        ++d;
    return d;
}

// Whether the point lies inside every clipping widget above `node`.
bool insideClips(const Node* node, Vec2 point) {
    for (const Node* p = node->getParent(); p; p = p->getParent()) {
        const auto* w = dynamic_cast<const Widget*>(p);
        if (w && w->clipsChildren() && !w->hitTest(point)) return false;
    }
    return true;
}

Widget* parentWidget(const Node* node) {
    for (Node* p = node->getParent(); p; p = p->getParent())
        if (auto* w = dynamic_cast<Widget*>(p)) return w;
    return nullptr;
}

}  // namespace

TouchDispatcher::TouchDispatcher() = default;
TouchDispatcher::~TouchDispatcher() = default;

bool TouchDispatcher::isTracking(int touchId) const {
    return touches_.count(touchId) != 0;
}

TouchDispatcher& TouchDispatcher::instance() {
    static TouchDispatcher dispatcher;
    return dispatcher;
}

// Handlers can remove widgets from the tree, so this is asked again before a widget is called; a
// null node or root gives false.
bool TouchDispatcher::attached(const Node* node, const Node* root) {
    if (!root) return false;
    for (; node; node = node->getParent())
        if (node == root) return true;
    return false;
}

void TouchDispatcher::install() {
    App::instance().setTouchHandler([this](const InputEvent& e) {
        if (e.kind == InputEvent::Kind::Wheel) {
            wheel(e.position, e.steps, App::instance().runningScene());
            return;
        }
        TouchPhase phase = TouchPhase::Cancelled;
        switch (e.kind) {
            case InputEvent::Kind::TouchBegan:
                phase = TouchPhase::Began;
                break;
            case InputEvent::Kind::TouchMoved:
                phase = TouchPhase::Moved;
                break;
            case InputEvent::Kind::TouchEnded:
                phase = TouchPhase::Ended;
                break;
            default:
                break;
        }
        inject(e.touchId, phase, e.position, App::instance().runningScene());
    });
}

Widget* TouchDispatcher::receiverAt(Node* root, Vec2 point) const {
    if (!root) return nullptr;
    std::vector<Widget*> found;
    collect(root, point, found);
    return found.empty() ? nullptr : found.back();
}

void TouchDispatcher::wheel(Vec2 point, int steps, Node* root) {
    if (steps == 0) return;
    Widget* receiver = receiverAt(root, point);
    // A disabled widget on top stops the wheel rather than letting it through to something below
    // or to its parents.
    if (!receiver || !receiver->isEnabled()) return;
    for (Node* node = receiver; node; node = node->getParent()) {
        auto* widget = dynamic_cast<Widget*>(node);
        if (!widget || !widget->hasWheelListener()) continue;
        widget->wheelScrolled(point, steps);
        return;
    }
}

void TouchDispatcher::inject(int touchId, TouchPhase phase, Vec2 point, Node* root) {
    if (phase == TouchPhase::Began) {
        // A second began for a touch still held ends the old one first.
        if (auto it = touches_.find(touchId); it != touches_.end()) {
            TouchState old = std::move(it->second);
            touches_.erase(it);
            cancelled(old);
        }
        began(touchId, point, root);
        return;
    }
    auto it = touches_.find(touchId);
    // Touches that found no recipient were not stored, so their moves and ends stop here.
    if (it == touches_.end()) return;
    if (phase == TouchPhase::Moved && root == it->second.root.get()) {
        // Handlers may end touches (even this one) while it moves: dispatch
        // from a state of our own and put it back only if nothing did.
        TouchState state = std::move(it->second);
        touches_.erase(it);
        // A changed generation means cancelAll or reset ran during the move; an entry under the
        // same id means a handler began the touch anew. Either way this state is finished and its
        // widgets are cancelled.
        const unsigned generation = generation_;
        moved(state, point);
        if (generation != generation_ || touches_.count(touchId))
            cancelled(state);
        else
            touches_[touchId] = std::move(state);
        return;
    }
    // The touch is over: take it out first, so handlers may inject again.
    TouchState state = std::move(it->second);
    touches_.erase(it);
    if (phase == TouchPhase::Ended && root == state.root.get())
        ended(state, point);
    else
        cancelled(state);
}

void TouchDispatcher::began(int id, Vec2 point, Node* root) {
    if (!root) return;
    std::vector<Widget*> found;
    collect(root, point, found);
    // Keep every candidate alive while handlers run.
    std::vector<RefPtr<Widget>> candidates(found.rbegin(), found.rend());

    TouchState state;
    state.root = root;
    state.began = point;
    const unsigned generation = generation_;
    // Topmost first, as `found` was reversed. An earlier handler may have detached or hidden a
    // later candidate, hence the check before each call.
    for (const RefPtr<Widget>& w : candidates) {
        if (!attached(w.get(), root) || !w->isVisible()) continue;
        if (!w->isEnabled()) break;  // consumed silently
        state.recipients.push_back(w);
        w->touchBegan(point);
        if (w->isSwallowTouches()) break;
    }
    if (state.recipients.empty()) return;

    // The containers that follow this touch: recipients that are containers
    // themselves, and those a recipient passes the touch on to.
    std::vector<ScrollView*> containers;
    auto addContainer = [&containers](Widget* w) {
        auto* sv = dynamic_cast<ScrollView*>(w);
        if (sv && std::find(containers.begin(), containers.end(), sv) == containers.end())
            containers.push_back(sv);
    };
    for (const RefPtr<Widget>& r : state.recipients) {
        addContainer(r.get());
        // Climbs as long as widgets propagate. For a propagating button in a row that does not,
        // only the row is considered; if the row propagates too, the list above it is reached.
        for (Widget* cur = r.get(); cur && cur->isPropagateTouchEvents();) {
            Widget* up = parentWidget(cur);
            if (up) addContainer(up);
            cur = up;
        }
    }
    // Deepest first, so that of two nested containers the inner one is asked first whether it
    // takes the drag.
    std::stable_sort(containers.begin(), containers.end(),
                     [](const Node* a, const Node* b) { return depthOf(a) > depthOf(b); });
    for (ScrollView* c : containers)
        state.containers.emplace_back(c);
    if (generation != generation_ || touches_.count(id)) {
        cancelled(state);  // a handler ended every touch, or began this one anew
        return;
    }
    touches_[id] = std::move(state);
}

void TouchDispatcher::moved(TouchState& t, Vec2 point) {
    Node* root = t.root.get();
    if (!t.owner) {
        for (const RefPtr<ScrollView>& c : t.containers) {
            // The distance is measured from where the touch began, and the first container that
            // accepts it keeps the drag for the rest of the touch.
            if (!attached(c.get(), root) || !c->passesDragSlop(t.began, point, slop_)) continue;
            t.owner = c;
            break;
        }
        if (t.owner) {
            // The container takes the touch: everyone else is cancelled.
            std::vector<RefPtr<Widget>> others;
            // An owner that is also a recipient stays in the list and goes on getting touch calls;
            // the others get one cancel and nothing after it.
            std::vector<RefPtr<Widget>> kept;
            for (RefPtr<Widget>& r : t.recipients)
                (r.get() == t.owner.get() ? kept : others).push_back(r);
            t.recipients = std::move(kept);
            RefPtr<ScrollView> owner = t.owner;
            owner->dragBegan(t.began);
            for (const RefPtr<Widget>& r : others)
                if (attached(r.get(), root)) r->touchCancelled();
        }
    }
    // Checked again because the calls above may have detached the owner.
    if (t.owner && attached(t.owner.get(), root)) {
        RefPtr<ScrollView> owner = t.owner;
        owner->dragMoved(point);
    }
    const std::vector<RefPtr<Widget>> recipients = t.recipients;
    for (const RefPtr<Widget>& r : recipients)
        if (attached(r.get(), root)) r->touchMoved(point);
}

void TouchDispatcher::ended(TouchState& t, Vec2 point) {
    Node* root = t.root.get();
    if (t.owner && attached(t.owner.get(), root)) t.owner->dragEnded(point);
    for (const RefPtr<Widget>& r : t.recipients) {
        if (!attached(r.get(), root)) continue;
        // A release counts only over the visible, enabled widget; sliding off a button before
        // letting go cancels it.
        if (r->hitTest(point) && insideClips(r.get(), point) && r->isVisible() && r->isEnabled())
            r->touchEnded(point);
        else
            r->touchCancelled();
    }
}

void TouchDispatcher::cancelled(TouchState& t) {
    Node* root = t.root.get();
    if (t.owner && attached(t.owner.get(), root)) t.owner->dragCancelled();
    for (const RefPtr<Widget>& r : t.recipients)
        if (attached(r.get(), root)) r->touchCancelled();
}

void TouchDispatcher::reset() {
    // Drops the stored touches without telling their widgets. The new generation makes a dispatch
    // in progress cancel the state it holds instead of storing it.
    ++generation_;
    touches_.clear();
}

void TouchDispatcher::cancelAll() {
    ++generation_;
    std::map<int, TouchState> all;
    // Emptying the map first lets handlers start new touches without disturbing this loop.
    all.swap(touches_);
    for (auto& [id, state] : all)
        cancelled(state);
}

}  // namespace eng
