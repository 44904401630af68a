#pragma once

#include <functional>
#include <memory>

#include "eng/scene/Node.h"

namespace eng {

// The phases of a touch as a widget's listener sees them. Ended is sent only
// when the finger is lifted inside the widget; every other end of a touch
// (lifted outside, taken over by a scrolling container, cancelled by the
// system) arrives as Cancelled.
enum class TouchEventType { Began = 0, Moved = 1, Ended = 2, Cancelled = 3 };

// A node that can take touches. Touches are routed by the TouchDispatcher:
// a widget is a candidate when it is touch enabled, it and all its ancestors
// are visible, no ancestor widget is disabled, the point lies in its content
// rectangle under its current transform, and inside every clipping ancestor.
//
// The centre is the default anchor of a widget.
class Widget : public Node {
public:
    using TouchListener = std::function<void(Ref* sender, TouchEventType type)>;
    // Steps of the mouse wheel at a world point: positive away from the
    // user (up), negative towards the user.
    using WheelListener = std::function<void(Widget* sender, Vec2 worldPoint, int steps)>;

    static Widget* create();
    Widget();
    bool init() override;

    void setTouchEnabled(bool enabled) { touchEnabled_ = enabled; }
    bool isTouchEnabled() const { return touchEnabled_; }
    // A disabled widget sends no events; a touch on it is consumed silently.
    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    // Swallowing (the default) stops the touch from reaching widgets beneath.
    void setSwallowTouches(bool swallow) { swallow_ = swallow; }
    bool isSwallowTouches() const { return swallow_; }
    // Passing on (the default) lets enclosing scroll containers follow the
    // touch, so that a drag that starts on this widget scrolls them.
    void setPropagateTouchEvents(bool propagate) { propagate_ = propagate; }
    bool isPropagateTouchEvents() const { return propagate_; }

    // One listener per widget: a new one replaces the old. Installing a
    // listener enables touch.
    void addTouchEventListener(TouchListener listener);
    bool hasTouchEventListener() const { return listener_ && *listener_; }
    // One wheel listener per widget, replaced like the touch listener. The
    // wheel goes to the widget that a touch at the pointer would begin on,
    // or to the nearest of its ancestors that listens to the wheel. It
    // changes nothing about touches.
    void setWheelListener(WheelListener listener);
    bool hasWheelListener() const { return wheelListener_ && *wheelListener_; }
    // Called by the dispatcher; runs the wheel listener.
    void wheelScrolled(Vec2 worldPoint, int steps);

    // Whether a world point lies in the content rectangle under the current
    // transform.
    bool hitTest(Vec2 worldPoint) const;
    // True while a touch that began on this widget is held inside it.
    bool isHighlighted() const { return highlighted_; }

    // Whether the children are cut to this widget's rectangle, for drawing
    // and for touches.
    virtual bool clipsChildren() const { return false; }

    // Called by the dispatcher; overrides call the base version, which
    // updates the highlight and runs the listener.
    virtual void touchBegan(Vec2 worldPoint);
    virtual void touchMoved(Vec2 worldPoint);
    virtual void touchEnded(Vec2 worldPoint);
    virtual void touchCancelled();

protected:
    virtual void onHighlightChanged() {}
    void emit(TouchEventType type);

private:
    void setHighlighted(bool highlighted);

    // Shared, so that a listener replaced while it runs lives to its end and
    // keeps its own state between calls.
    std::shared_ptr<TouchListener> listener_;
    std::shared_ptr<WheelListener> wheelListener_;
    bool touchEnabled_ = false;
    bool enabled_ = true;
    bool swallow_ = true;
    bool propagate_ = true;
    bool highlighted_ = false;
};

}  // namespace eng
