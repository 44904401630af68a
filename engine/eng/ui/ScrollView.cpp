/*
 * Scrolls by moving one inner container under a clip the size of the view. Its position runs from
 * minPosition(), which is zero or negative, up to 0 on each axis; percentages, drags and
 * animations are all turned into such a position. init() creates the container, and nearly all
 * other methods need it. A drag or a jump first stops a running animation, whose next step would
 * otherwise overwrite it. Children are routed into the container, which reports removals back
 * through onContentRemoved().
 */
#include "eng/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

#include "eng/core/Time.h"
#include "eng/render/Renderer.h"

namespace eng {

namespace {

constexpr const char* kAutoScrollKey = "eng.ScrollView.autoScroll";

// The inner container tells its view whenever a child leaves it, whichever
// way it was removed, so that lists and pages keep their bookkeeping true.
class InnerContainer : public Node {
public:
    ScrollView* owner = nullptr;

    void removeChild(Node* child, bool cleanup = true) override {
        if (!child || child->getParent() != this) return;
        // Removal may drop the last reference, and the owner is still handed the child afterwards.
        RefPtr<Node> keep(child);
        Node::removeChild(child, cleanup);
        if (owner) owner->onContentRemoved(child);
    }
    void removeAllChildrenWithCleanup(bool cleanup) override {
        // Goes through removeChild one at a time so that the owner hears of each child; the list
        // is read afresh every round because it shrinks.
        while (!getChildren().empty())
            removeChild(getChildren().back(), cleanup);
    }
    // While the renderer culls, a child whose whole subtree lies outside the
    // view is not visited at all.
    void visit(Renderer& renderer, const Affine& parentWorld) override {
        if (!renderer.culling() || !isVisible()) {
            Node::visit(renderer, parentWorld);
            return;
        }
        const Affine world = parentWorld * nodeToParentTransform();
        const auto visitChild = [&renderer, &world](Node* child) {
            Rect bounds;
            if (child->subtreeBounds(bounds) && !renderer.visible(world.applyToRect(bounds)))
                return;
            child->visit(renderer, world);
        };
        const std::vector<Node*>& children = getChildren();
        std::size_t i = 0;
        // Relies on the children being in z-order: the negative ones go behind the container's own
        // drawing, the rest in front.
        for (; i < children.size() && children[i]->getLocalZOrder() < 0; ++i)
            visitChild(children[i]);
        if (drawsInsideClip(renderer, world)) draw(renderer, world);
        for (; i < children.size(); ++i)
            visitChild(children[i]);
    }
};

float clampPercent(float p) {
    // std::clamp would let NaN through. Infinity also ends as 0, not 100.
    if (!std::isfinite(p)) return 0.f;
    return std::clamp(p, 0.f, 100.f);
}

}  // namespace

ScrollView::ScrollView() = default;

ScrollView* ScrollView::create() {
    return createAutoreleased<ScrollView>();
}

bool ScrollView::init() {
    if (!Widget::init()) return false;
    setAnchorPoint({0.f, 0.f});
    setTouchEnabled(true);
    auto* inner = new InnerContainer();
    inner->owner = this;
    inner->setName("InnerContainer");
    inner_ = inner;
    // The base version is called by name because this class's attachChild would put the container
    // into itself.
    Node::attachChild(inner_, 0);
    inner_->release();  // the view holds it now
    return true;
}

const Size& ScrollView::getInnerContainerSize() const {
    return inner_->getContentSize();
}

void ScrollView::setInnerContainerSize(const Size& size) {
    const Size& view = getContentSize();
    // With a 200 by 300 view, a requested 100 by 900 becomes 200 by 900. The position is clamped
    // afterwards because a smaller size narrows the limits.
    inner_->setContentSize({std::max(size.width, view.width), std::max(size.height, view.height)});
    inner_->setPosition(clampPosition(inner_->getPosition()));
}

void ScrollView::setContentSize(const Size& size) {
    Widget::setContentSize(size);
    if (inner_) setInnerContainerSize(inner_->getContentSize());
}

void ScrollView::setInnerContainerPosition(Vec2 position) {
    inner_->setPosition(clampPosition(position));
}

Vec2 ScrollView::getInnerContainerPosition() const {
    return inner_->getPosition();
}

Node* ScrollView::getChildByName(const std::string& name) const {
    return inner_->getChildByName(name);
}

Vec2 ScrollView::minPosition() const {
    const Size& view = getContentSize();
    const Size& in = inner_->getContentSize();
    // A 300 high view on 900 high content gives -600: there the content's top edge meets the
    // view's top, while at 0 the bottom edges meet. Content no larger than the view gives 0, so it
    // cannot move.
    return {std::min(0.f, view.width - in.width), std::min(0.f, view.height - in.height)};
}

Vec2 ScrollView::clampPosition(Vec2 p) const {
    const Vec2 lo = minPosition();
    if (!std::isfinite(p.x)) p.x = 0.f;
    if (!std::isfinite(p.y)) p.y = lo.y;
    return {std::clamp(p.x, lo.x, 0.f), std::clamp(p.y, lo.y, 0.f)};
}

Vec2 ScrollView::positionForPercent(Vec2 percent) const {
    const Vec2 lo = minPosition();
    // Vertical percentages count from the top, so they are inverted: with lo.y = -600, 25 percent
    // gives -600 * 0.75 = -450, and percentForPosition() turns -450 back into 25.
    return {lo.x * clampPercent(percent.x) / 100.f, lo.y * (1.f - clampPercent(percent.y) / 100.f)};
}

Vec2 ScrollView::percentForPosition(Vec2 p) const {
    const Vec2 lo = minPosition();
    // An axis without room to scroll has a limit of 0; it reports 0 percent instead of dividing by
    // it.
    const float x = lo.x < 0.f ? p.x / lo.x * 100.f : 0.f;
    const float y = lo.y < 0.f ? (1.f - p.y / lo.y) * 100.f : 0.f;
    return {clampPercent(x), clampPercent(y)};
}

float ScrollView::getScrolledPercentHorizontal() const {
    return percentForPosition(inner_->getPosition()).x;
}

float ScrollView::getScrolledPercentVertical() const {
    return percentForPosition(inner_->getPosition()).y;
}

void ScrollView::jumpToPercentHorizontal(float percent) {
    stopAutoScroll();
    inner_->setPositionX(positionForPercent({percent, 0.f}).x);
}

void ScrollView::jumpToPercentVertical(float percent) {
    stopAutoScroll();
    inner_->setPositionY(positionForPercent({0.f, percent}).y);
}

void ScrollView::jumpToPercentBothDirection(Vec2 percent) {
    stopAutoScroll();
    inner_->setPosition(positionForPercent(percent));
}

void ScrollView::scrollToPercentHorizontal(float percent, float seconds, bool attenuated) {
    startAutoScroll({positionForPercent({percent, 0.f}).x, inner_->getPositionY()}, seconds,
                    attenuated);
}

void ScrollView::scrollToPercentVertical(float percent, float seconds, bool attenuated) {
    startAutoScroll({inner_->getPositionX(), positionForPercent({0.f, percent}).y}, seconds,
                    attenuated);
}

void ScrollView::scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated) {
    startAutoScroll(positionForPercent(percent), seconds, attenuated);
}

void ScrollView::startAutoScroll(Vec2 target, float seconds, bool attenuated) {
    stopAutoScroll();
    target = clampPosition(target);
    // Zero, negative and NaN durations all jump straight to the target, with nothing scheduled.
    if (!(seconds > 0.f)) {
        inner_->setPosition(target);
        return;
    }
    animating_ = true;
    attenuated_ = attenuated;
    animFrom_ = inner_->getPosition();
    animTo_ = target;
    animDuration_ = secondsFromFloat(seconds);
    animElapsed_ = 0.0;
    schedule([this](float dt) { stepAutoScroll(dt); }, 0.f, kAutoScrollKey);
}

void ScrollView::stopAutoScroll() {
    if (!animating_) return;
    animating_ = false;
    unschedule(kAutoScrollKey);
}

void ScrollView::stepAutoScroll(double dt) {
    if (!animating_) return;
    animElapsed_ += dt;
    // The small tolerance keeps rounding in the summed frame times from costing an extra frame,
    // and t is set to exactly 1 at the end.
    double t = animElapsed_ >= animDuration_ - 1e-9 ? 1.0 : animElapsed_ / animDuration_;
    // Cubic ease-out: halfway through the time, 1 - 0.5^3 = 0.875 of the way is done.
    if (attenuated_) t = 1.0 - (1.0 - t) * (1.0 - t) * (1.0 - t);
    const float f = static_cast<float>(t);
    inner_->setPosition(clampPosition({animFrom_.x + (animTo_.x - animFrom_.x) * f,
                                       animFrom_.y + (animTo_.y - animFrom_.y) * f}));
    if (animElapsed_ >= animDuration_ - 1e-9) stopAutoScroll();
}

bool ScrollView::passesDragSlop(Vec2 began, Vec2 now, float slop) const {
    // Both points are converted first, so slop is in the view's own units: under a world scale of
    // 2, 20 world units count as 10.
    const Vec2 d = convertToNodeSpace(now) - convertToNodeSpace(began);
    return (scrollsHorizontally() && std::fabs(d.x) > slop) ||
           (scrollsVertically() && std::fabs(d.y) > slop);
}

void ScrollView::dragBegan(Vec2 worldPoint) {
    stopAutoScroll();
    dragging_ = true;
    dragStart_ = convertToNodeSpace(worldPoint);
    innerAtDragStart_ = inner_->getPosition();
}

void ScrollView::dragMoved(Vec2 worldPoint) {
    if (!dragging_) return;
    const Vec2 d = convertToNodeSpace(worldPoint) - dragStart_;
    // Each move starts again from the position at the drag's start, so errors do not add up. A
    // finger that went 50 units past a limit must come back those 50 before the content moves.
    Vec2 p = innerAtDragStart_;
    if (scrollsHorizontally()) p.x += d.x;
    if (scrollsVertically()) p.y += d.y;
    inner_->setPosition(clampPosition(p));
}

void ScrollView::dragEnded(Vec2 worldPoint) {
    // The last point must be applied before the flag is cleared, as dragMoved() ignores calls
    // outside a drag.
    dragMoved(worldPoint);
    dragging_ = false;
}

void ScrollView::dragCancelled() {
    dragging_ = false;
}

void ScrollView::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    const Affine world = parentWorld * nodeToParentTransform();
    const Size& view = getContentSize();
    renderer.pushClip(world, Rect(0.f, 0.f, view.width, view.height));
    Widget::visit(renderer, parentWorld);
    if (barEnabled_ && (!barAutoHide_ || dragging_ || animating_)) {
        constexpr float kThickness = 6.f;
        const Size& in = inner_->getContentSize();
        const Color4B color = modulate(barColor_, Color4B(255, 255, 255, getDisplayedOpacity()));
        const Vec2 percent = percentForPosition(inner_->getPosition());
        if (scrollsVertically() && in.height > view.height) {
            // The bar is to the view as the view is to the content: 300 on 900 gives a length of
            // 100, and its lower end then travels from y = 200 at 0 percent to 0 at 100 percent.
            const float len = view.height * view.height / in.height;
            const float y = (view.height - len) * (1.f - percent.y / 100.f);
            renderer.fillRect(world, Rect(view.width - kThickness, y, kThickness, len), color);
        }
        if (scrollsHorizontally() && in.width > view.width) {
            const float len = view.width * view.width / in.width;
            const float x = (view.width - len) * percent.x / 100.f;
            renderer.fillRect(world, Rect(x, 0.f, len, kThickness), color);
        }
    }
    renderer.popClip();
}

void ScrollView::attachChild(Node* child, int localZOrder) {
    addToContent(child, localZOrder);
}

void ScrollView::addToContent(Node* child, int localZOrder) {
    inner_->addChild(child, localZOrder);
}

void ScrollView::removeChild(Node* child, bool cleanup) {
    // Content has the container as its parent, not the view. Anything else takes the base path.
    if (child && child->getParent() == inner_) {
        inner_->removeChild(child, cleanup);
        return;
    }
    Node::removeChild(child, cleanup);
}

void ScrollView::removeAllChildrenWithCleanup(bool cleanup) {
    inner_->removeAllChildrenWithCleanup(cleanup);
}

void ScrollView::onContentRemoved(Node*) {}

}  // namespace eng
