#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "eng/core/Math.h"
#include "eng/core/Ref.h"

namespace eng {

class Renderer;
class Action;

// The base of everything in the scene graph.
//
// Children are kept sorted by (local z, arrival) at all times, so index order
// is draw order and never changes behind the caller's back. A parent holds one
// reference to each child. A node is "running" between its onEnter and onExit,
// that is while it belongs to the running scene; only running nodes get their
// actions, per-frame updates and timers stepped.
class Node : public Ref {
public:
    static Node* create();
    Node();
    virtual bool init();

    // --- tree ---------------------------------------------------------------
    void addChild(Node* child);
    void addChild(Node* child, int localZOrder);
    void addChild(Node* child, int localZOrder, const std::string& name);
    // Removes this node from its parent, stopping its actions and schedules.
    void removeFromParent();
    // Without cleanup, actions and schedules are kept (paused while detached)
    // and resume when the node is added to a running scene again.
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeChild(Node* child, bool cleanup = true);
    // Both end in removeAllChildrenWithCleanup; containers that keep their
    // children elsewhere override that one.
    virtual void removeAllChildren();
    virtual void removeAllChildrenWithCleanup(bool cleanup);

    Node* getParent() const { return parent_; }
    const std::vector<Node*>& getChildren() const { return children_; }
    std::size_t getChildrenCount() const { return children_.size(); }
    // Null when the index is out of range.
    Node* getChildAt(std::size_t index) const;
    // The first direct child with this name, in child order; never searches deeper.
    // Virtual so that scroll, list and page views answer from their content.
    virtual Node* getChildByName(const std::string& name) const;
    Node* getChildByTag(int tag) const;

    void setName(const std::string& name) { name_ = name; }
    const std::string& getName() const { return name_; }
    void setTag(int tag) { tag_ = tag; }
    int getTag() const { return tag_; }

    // Changing the z moves the node behind the siblings of its new z that
    // are already there (it counts as the latest arrival).
    void setLocalZOrder(int z);
    int getLocalZOrder() const { return localZ_; }

    // --- geometry -----------------------------------------------------------
    void setPosition(Vec2 position) {
        position_ = position;
        markBoundsDirty();
    }
    void setPosition(float x, float y) { setPosition(Vec2{x, y}); }
    void setPositionX(float x) { setPosition(Vec2{x, position_.y}); }
    void setPositionY(float y) { setPosition(Vec2{position_.x, y}); }
    Vec2 getPosition() const { return position_; }
    float getPositionX() const { return position_.x; }
    float getPositionY() const { return position_.y; }

    // Normalised: (0,0) lower left, (1,1) upper right of the content size.
    void setAnchorPoint(Vec2 anchor) {
        anchor_ = anchor;
        markBoundsDirty();
    }
    Vec2 getAnchorPoint() const { return anchor_; }
    virtual void setContentSize(const Size& size);
    const Size& getContentSize() const { return contentSize_; }

    void setScale(float scale) { setScale(scale, scale); }
    void setScale(float scaleX, float scaleY) {
        scaleX_ = scaleX;
        scaleY_ = scaleY;
        markBoundsDirty();
    }
    void setScaleX(float scaleX) { setScale(scaleX, scaleY_); }
    void setScaleY(float scaleY) { setScale(scaleX_, scaleY); }
    float getScaleX() const { return scaleX_; }
    float getScaleY() const { return scaleY_; }
    // Clockwise, in degrees.
    void setRotation(float degrees) {
        rotation_ = degrees;
        markBoundsDirty();
    }
    float getRotation() const { return rotation_; }

    // The content rectangle in the parent's space.
    Rect getBoundingBox() const;
    Affine nodeToParentTransform() const;
    Affine nodeToWorldTransform() const;
    Affine worldToNodeTransform() const;
    Vec2 convertToNodeSpace(Vec2 worldPoint) const;
    Vec2 convertToWorldSpace(Vec2 localPoint) const;

    // --- look ---------------------------------------------------------------
    virtual void setVisible(bool visible);
    virtual bool isVisible() const;

    virtual void setOpacity(std::uint8_t opacity);
    std::uint8_t getOpacity() const { return opacity_; }
    // Own opacity times the parent's displayed opacity when the parent cascades.
    std::uint8_t getDisplayedOpacity() const;
    void setCascadeOpacityEnabled(bool enabled) { cascadeOpacity_ = enabled; }
    bool isCascadeOpacityEnabled() const { return cascadeOpacity_; }

    virtual void setColor(const Color3B& color);
    const Color3B& getColor() const { return color_; }
    Color3B getDisplayedColor() const;
    void setCascadeColorEnabled(bool enabled) { cascadeColor_ = enabled; }
    bool isCascadeColorEnabled() const { return cascadeColor_; }

    // The cascaded tint with the cascaded opacity as alpha: what draw uses.
    Color4B displayedColor() const;

    // Debug property: the layout file a loaded root was built from.
    const std::string& layoutSource() const { return layoutSource_; }
    void setLayoutSource(const std::string& source) { layoutSource_ = source; }

    // --- running state ------------------------------------------------------
    bool isRunning() const { return running_; }
    // Overrides must call the base version.
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExitTransitionDidStart();
    virtual void onExit();
    // Stops and drops the actions, updates, timers and key listeners of this
    // node and its whole subtree.
    virtual void cleanup();

    // --- time ---------------------------------------------------------------
    void scheduleUpdate();
    void unscheduleUpdate();
    bool isUpdateScheduled() const;
    virtual void update(float dt);
    // Calls fn every `interval` seconds (every frame when interval <= 0).
    // Scheduling a key again replaces the earlier timer of that key.
    void schedule(std::function<void(float)> fn, float interval, const std::string& key);
    void unschedule(const std::string& key);
    bool isScheduled(const std::string& key) const;
    void unscheduleAllCallbacks();

    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    std::size_t getNumberOfRunningActions() const;

    // --- drawing ------------------------------------------------------------
    // Skips invisible nodes; children with z < 0 are drawn before draw().
    // While the renderer culls, draw() is skipped when the drawn rectangle
    // under the world transform does not meet the clip in force; the
    // children are visited either way.
    virtual void visit(Renderer& renderer, const Affine& parentWorld);
    // Draws this node only; a plain node draws nothing.
    virtual void draw(Renderer& renderer, const Affine& world);
    // The local rectangle that draw() paints inside, for culling: the
    // content rectangle unless a subclass paints beyond it. False when it
    // cannot be bounded (never culled). A subclass whose rectangle changes
    // for reasons other than its geometry calls drawnRectChanged().
    virtual bool drawnRect(Rect& local) const;
    // The bounds, in the parent's space, of everything this node and its
    // subtree (hidden nodes included) may draw; false when some part is
    // unbounded. Cached until the geometry, the children or a drawn
    // rectangle in the subtree change.
    bool subtreeBounds(Rect& parentSpace) const;
    // Whether draw() could paint inside the renderer's clip (always true
    // when the renderer does not cull).
    bool drawsInsideClip(const Renderer& renderer, const Affine& world) const;

protected:
    ~Node() override;
    void drawnRectChanged() { markBoundsDirty(); }
    // Every addChild ends here. Containers that put their children somewhere
    // else override it and use Node::attachChild for their own parts.
    virtual void attachChild(Node* child, int localZOrder);

private:
    void markBoundsDirty() {
        if (!boundsDirty_) markBoundsDirtyUp();
    }
    void markBoundsDirtyUp();
    void insertSorted(Node* child);
    void detachChild(Node* child, bool cleanup);

    std::string name_;
    std::string layoutSource_;
    int tag_ = -1;
    int localZ_ = 0;
    std::uint64_t arrival_ = 0;
    Node* parent_ = nullptr;
    std::vector<Node*> children_;

    Vec2 position_;
    Vec2 anchor_;
    Size contentSize_;
    float scaleX_ = 1.f;
    float scaleY_ = 1.f;
    float rotation_ = 0.f;

    bool visible_ = true;
    std::uint8_t opacity_ = 255;
    Color3B color_ = Color3B::white();
    bool cascadeOpacity_ = true;
    bool cascadeColor_ = true;

    bool running_ = false;
    bool transitionFinished_ = false;

    // Cached subtreeBounds; when dirty, every ancestor is dirty too.
    mutable bool boundsDirty_ = true;
    mutable bool boundsKnown_ = false;
    mutable int boundsFont_ = 0;
    mutable Rect bounds_;
};

}  // namespace eng
