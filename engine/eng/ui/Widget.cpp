/*
 * Turns touches and wheel steps into listener calls and keeps the highlight in step with the
 * finger. Each touch handler sets the highlight before it emits its event, so a listener sees the
 * new state; setHighlighted() calls onHighlightChanged() only on a real change. Listeners are held
 * by shared pointer so that a running one survives being replaced.
 */
#include "eng/ui/Widget.h"

namespace eng {

Widget::Widget() = default;

Widget* Widget::create() {
    return createAutoreleased<Widget>();
}

bool Widget::init() {
    if (!Node::init()) return false;
    setAnchorPoint({0.5f, 0.5f});
    return true;
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled) setHighlighted(false);
}

void Widget::addTouchEventListener(TouchListener listener) {
    listener_ = std::make_shared<TouchListener>(std::move(listener));
    // Unlike a wheel listener, a touch listener also turns touch on.
    touchEnabled_ = true;
}

void Widget::setWheelListener(WheelListener listener) {
    wheelListener_ = std::make_shared<WheelListener>(std::move(listener));
}

void Widget::wheelScrolled(Vec2 worldPoint, int steps) {
    if (!wheelListener_ || !*wheelListener_) return;
    RefPtr<Widget> keep(this);
    std::shared_ptr<WheelListener> call = wheelListener_;
    (*call)(this, worldPoint, steps);
}

bool Widget::hitTest(Vec2 worldPoint) const {
    // A widget scaled to nothing covers nothing (its transform has no inverse).
    const Affine world = nodeToWorldTransform();
    // Scaled by 2 and 0, the determinant is 2 * 0 - 0 = 0, and the test stops before an inverse is
    // needed.
    if (world.a * world.d - world.b * world.c == 0.f) return false;
    const Vec2 local = convertToNodeSpace(worldPoint);
    const Size& s = getContentSize();
    return Rect(0.f, 0.f, s.width, s.height).contains(local);
}

void Widget::touchBegan(Vec2) {
    setHighlighted(true);
    emit(TouchEventType::Began);
}

void Widget::touchMoved(Vec2 worldPoint) {
    // Sliding off the widget drops the highlight and coming back restores it; Moved is sent either
    // way.
    setHighlighted(hitTest(worldPoint));
    emit(TouchEventType::Moved);
}

void Widget::touchEnded(Vec2) {
    setHighlighted(false);
    emit(TouchEventType::Ended);
}

void Widget::touchCancelled() {
    setHighlighted(false);
    emit(TouchEventType::Cancelled);
}

void Widget::emit(TouchEventType type) {
    if (!listener_ || !*listener_) return;
    // The listener may remove this widget or replace itself; keep both alive
    // for the length of the call.
    RefPtr<Widget> keep(this);
    std::shared_ptr<TouchListener> call = listener_;
    (*call)(this, type);
}

void Widget::setHighlighted(bool highlighted) {
    if (highlighted_ == highlighted) return;
    highlighted_ = highlighted;
    onHighlightChanged();
}

}  // namespace eng
