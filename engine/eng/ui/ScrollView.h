#pragma once

#include <string>

#include "eng/ui/UiTypes.h"
#include "eng/ui/Widget.h"

namespace eng {

// A clipped view on a larger inner container that the player drags.
//
// Children added to a scroll view go into its inner container; name lookups
// through `getChildByName` on the view look there too. The inner container
// has its own content size (at least the view's) and scale (a zoom sets the
// scale and a size of unzoomed size x scale); scroll limits come from its
// content size. Its position is kept within the limits at all times.
//
// Percentages: horizontal 0 = left edge, 100 = right edge; vertical 0 = top
// of the content, 100 = bottom. There is no inertia and no bounce: a drag
// moves the content with the finger and stops where it is let go. A jump or
// a new animated scroll cancels the running animation, and so does a drag.
class ScrollView : public Widget {
public:
    static ScrollView* create();
    ScrollView();
    bool init() override;

    void setDirection(ScrollDirection direction) { direction_ = direction; }
    ScrollDirection getDirection() const { return direction_; }
    bool scrollsHorizontally() const { return direction_ != ScrollDirection::Vertical; }
    bool scrollsVertically() const { return direction_ != ScrollDirection::Horizontal; }

    Node* getInnerContainer() const { return inner_; }
    // Grows to at least the view's size; the position is kept (clamped).
    void setInnerContainerSize(const Size& size);
    const Size& getInnerContainerSize() const;
    void setInnerContainerPosition(Vec2 position);
    Vec2 getInnerContainerPosition() const;
    void setContentSize(const Size& size) override;

    // The first child of the inner container with this name.
    Node* getChildByName(const std::string& name) const override;

    void jumpToPercentHorizontal(float percent);
    void jumpToPercentVertical(float percent);
    void jumpToPercentBothDirection(Vec2 percent);
    void jumpToTop() { jumpToPercentVertical(0.f); }
    void jumpToBottom() { jumpToPercentVertical(100.f); }
    // Animated scrolls over `seconds`; `attenuated` decelerates towards the
    // end (ease out), otherwise the speed is constant.
    void scrollToPercentHorizontal(float percent, float seconds, bool attenuated);
    void scrollToPercentVertical(float percent, float seconds, bool attenuated);
    void scrollToPercentBothDirection(Vec2 percent, float seconds, bool attenuated);
    bool isAutoScrolling() const { return animating_; }
    void stopAutoScroll();

    float getScrolledPercentHorizontal() const;
    float getScrolledPercentVertical() const;
    // The inner container position for a percentage pair, and back.
    Vec2 positionForPercent(Vec2 percent) const;
    Vec2 percentForPosition(Vec2 position) const;

    void setScrollBarEnabled(bool enabled) { barEnabled_ = enabled; }
    bool isScrollBarEnabled() const { return barEnabled_; }
    void setScrollBarColor(Color4B color) { barColor_ = color; }
    void setScrollBarColor(Color3B color) { barColor_ = Color4B(color, barColor_.a); }
    Color4B getScrollBarColor() const { return barColor_; }
    // Auto-hidden bars show only while the content moves.
    void setScrollBarAutoHideEnabled(bool autoHide) { barAutoHide_ = autoHide; }
    bool isScrollBarAutoHideEnabled() const { return barAutoHide_; }

    bool clipsChildren() const override { return true; }

    // Draws the content cut to the view, then the scroll bars.
    void visit(Renderer& renderer, const Affine& parentWorld) override;

    // --- for the TouchDispatcher --------------------------------------------
    // Whether a touch that began at `began` and is now at `now` (world
    // points) has moved further than `slop` along an axis this view scrolls.
    bool passesDragSlop(Vec2 began, Vec2 now, float slop) const;
    virtual void dragBegan(Vec2 worldPoint);
    virtual void dragMoved(Vec2 worldPoint);
    virtual void dragEnded(Vec2 worldPoint);
    virtual void dragCancelled();
    bool isDragging() const { return dragging_; }

    // Advances the running animation; driven by the scheduler every frame.
    void stepAutoScroll(double dt);

protected:
    void attachChild(Node* child, int localZOrder) override;

public:
    void removeChild(Node* child, bool cleanup = true) override;
    // Empties the inner container; the view keeps it.
    void removeAllChildrenWithCleanup(bool cleanup) override;
    // Called after a child of the inner container went away, however it was
    // removed.
    virtual void onContentRemoved(Node* child);

protected:
    // Adds a child to the inner container without the subclass's bookkeeping.
    void addToContent(Node* child, int localZOrder);
    void startAutoScroll(Vec2 target, float seconds, bool attenuated);
    Vec2 clampPosition(Vec2 position) const;
    Vec2 dragStartLocal() const { return dragStart_; }
    Vec2 minPosition() const;

private:
    Node* inner_ = nullptr;
    ScrollDirection direction_ = ScrollDirection::Vertical;
    bool barEnabled_ = true;
    Color4B barColor_{52, 65, 87, 255};
    bool barAutoHide_ = true;

    bool animating_ = false;
    bool attenuated_ = true;
    Vec2 animFrom_;
    Vec2 animTo_;
    double animDuration_ = 0.0;
    double animElapsed_ = 0.0;

    bool dragging_ = false;
    Vec2 dragStart_;
    Vec2 innerAtDragStart_;
};

}  // namespace eng
