#pragma once

#include <map>
#include <vector>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"

namespace eng {

class Node;
class Widget;
class ScrollView;

enum class TouchPhase { Began, Moved, Ended, Cancelled };

// Routes touches to widgets. Window events and the test driver both come in
// through `inject`, so tests exercise exactly what the player does.
//
// Rules:
// - Candidates are visited topmost first (the reverse of drawing order).
//   Hidden nodes and their subtrees, children of disabled widgets and
//   children outside a clipping widget take no part.
// - The first candidate gets Began; if it swallows (the default), dispatch
//   stops, otherwise the next one gets Began too, and so on.
// - A disabled widget under the point consumes the touch silently: no event
//   to it, nothing beneath.
// - Every widget that got Began gets the later events of that touch: Moved,
//   then Ended when lifted inside it, Cancelled otherwise.
// - Scroll containers follow the touches of the widgets that pass them on
//   and their own. The innermost one whose axis movement passes the drag
//   slop takes the touch over: it scrolls, and every other recipient of the
//   touch gets Cancelled.
// - The mouse wheel goes through the same hit test (see `wheel`).
// - Recipients are retained while the touch lasts; a widget that removes
//   itself (or its dialog) in a handler gets no further events.
class TouchDispatcher {
public:
    static TouchDispatcher& instance();
    // Out of line: the touch records hold widgets this header only names.
    TouchDispatcher();
    ~TouchDispatcher();
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Dispatches one touch event among the widgets under `root` (normally
    // the running scene). A null root cancels the touch.
    void inject(int touchId, TouchPhase phase, Vec2 designPoint, Node* root);

    // Mouse wheel steps at a point under `root`: the widget a touch would
    // begin on there gets them when it listens to the wheel, else its
    // nearest ancestor widget that does. A disabled receiver (which would
    // swallow a touch) or no listener on the way up: nothing happens.
    void wheel(Vec2 designPoint, int steps, Node* root);

    // The widget that would get Began at this point under `root`: the first
    // candidate, which may be a disabled widget that would swallow it.
    Widget* receiverAt(Node* root, Vec2 designPoint) const;

    // Makes this dispatcher the application's touch handler: every touch the
    // application dispatches goes to `inject` under the running scene.
    void install();

    // Ends every touch in progress with Cancelled (scene change, background).
    void cancelAll();
    // Forgets every touch in progress without sending anything (shutdown).
    void reset();
    bool isTracking(int touchId) const;

    // The distance a finger must move along a container's axis before the
    // container takes the touch over. Design units.
    float dragSlop() const { return slop_; }
    void setDragSlop(float slop) { slop_ = slop; }

private:
    struct TouchState {
        RefPtr<Node> root;
        Vec2 began;
        std::vector<RefPtr<Widget>> recipients;
        std::vector<RefPtr<ScrollView>> containers;  // innermost first
        RefPtr<ScrollView> owner;                    // the container that took over
    };

    void began(int id, Vec2 point, Node* root);
    void moved(TouchState& t, Vec2 point);
    void ended(TouchState& t, Vec2 point);
    void cancelled(TouchState& t);
    static bool attached(const Node* node, const Node* root);

    std::map<int, TouchState> touches_;
    // Counts cancelAll and reset calls, so that a touch being dispatched
    // learns that a handler ended every touch meanwhile.
    unsigned generation_ = 0;
    float slop_ = 10.f;
};

}  // namespace eng
