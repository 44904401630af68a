/*
 * Keeps the scene tree and passes lifecycle hooks, transforms, colour and drawing down through it.
 * Adding a child retains it, inserts it by z and, under a running parent, enters it at once;
 * removal runs the exit hooks first and releases last. Actions, timers and key listeners live in
 * shared managers addressed by node pointer, so cleanup and the destructor both withdraw the node
 * from them. Subtree bounds are cached, and changes to geometry or children mark the path up to
 * the root dirty.
 */
#include "eng/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "eng/action/Action.h"
#include "eng/action/ActionManager.h"
#include "eng/core/Diagnostics.h"
#include "eng/core/Scheduler.h"
#include "eng/input/Keys.h"
#include "eng/render/Font.h"
#include "eng/render/Renderer.h"

namespace eng {

namespace {

std::uint64_t gArrival = 0;

// Exact values for quarter turns so that 90 and 270 degrees give clean
// transforms.
void sinCosDegrees(float degrees, float& s, float& c) {
    const float turns = degrees / 90.f;
    if (turns == std::floor(turns)) {
        // The second modulo brings negative turns into 0 to 3: -90 degrees gives turns -1, then -1
        // + 4 = 3, so sine -1 and cosine 0.
        const int q = ((static_cast<int>(turns) % 4) + 4) % 4;
        static constexpr float kSin[4] = {0.f, 1.f, 0.f, -1.f};
        static constexpr float kCos[4] = {1.f, 0.f, -1.f, 0.f};
        s = kSin[q];
        c = kCos[q];
        return;
    }
    const double r = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
    s = static_cast<float>(std::sin(r));
    c = static_cast<float>(std::cos(r));
}

// A retained copy of a child list, for walks during which hooks may change
// the tree.
std::vector<RefPtr<Node>> snapshot(const std::vector<Node*>& children) {
    // Building RefPtrs from the raw pointers takes a reference to each child, so a child removed
    // by a hook stays alive until the walk ends.
    return {children.begin(), children.end()};
}

}  // namespace

Node* Node::create() {
    return createAutoreleased<Node>();
}

Node::Node() = default;

bool Node::init() {
    return true;
}

Node::~Node() {
    // The managers are addressed by this pointer, so the node leaves them before its memory goes.
    // No exit hooks run here.
    ActionManager::instance().removeAllActionsFromTarget(this);
    Scheduler::instance().unscheduleAll(this);
    KeyDispatcher::instance().removeListenersFor(this);
    std::vector<Node*> children;
    // Emptying the member first means code run by a child's release finds no half-released list
    // here. The parent pointer is cleared before the release because a child held elsewhere
    // outlives this node.
    children.swap(children_);
    for (Node* child : children) {
        child->parent_ = nullptr;
        child->release();
    }
}

// --- tree --------------------------------------------------------------------

void Node::addChild(Node* child) {
    // Keeps the z the child already has. Null passes on as z 0 so that the next overload reports
    // it.
    addChild(child, child ? child->localZ_ : 0);
}

void Node::addChild(Node* child, int localZOrder) {
    if (!child) {
        report("eng: addChild called with a null child on \"%s\"", name_.c_str());
        return;
    }
    if (child->parent_) {
        report("eng: addChild: \"%s\" already has a parent", child->name_.c_str());
        return;
    }
    // The walk starts at this node, so adding a node to itself is refused as well. A cycle would
    // make every walk up the parents endless.
    for (const Node* n = this; n; n = n->parent_) {
        if (n == child) {
            report("eng: addChild: \"%s\" cannot become its own descendant", child->name_.c_str());
            return;
        }
    }
    attachChild(child, localZOrder);
}

void Node::addChild(Node* child, int localZOrder, const std::string& name) {
    // The name is set before attaching, so the child's onEnter can already read it. A child that
    // has a parent will be refused and keeps its old name.
    if (child && !child->parent_) child->setName(name);
    addChild(child, localZOrder);
}

void Node::attachChild(Node* child, int localZOrder) {
    // Overrides of attachChild may call this directly for their own parts, without the checks in
    // addChild, so the basic conditions are tested again, silently.
    if (!child || child->parent_ || child == this) return;
    child->retain();
    child->localZ_ = localZOrder;
    child->parent_ = this;
    insertSorted(child);
    // Marks this node rather than the child: a child that is already dirty would stop the upward
    // walk before it reached this parent.
    markBoundsDirty();
    if (running_ && !child->running_) {
        child->onEnter();
        // onEnter may have removed or moved the child, hence the parent test. While this node's
        // own transition is unfinished, the child gets this hook later from the parent's walk.
        if (transitionFinished_ && child->parent_ == this) child->onEnterTransitionDidFinish();
    }
}

void Node::insertSorted(Node* child) {
    child->arrival_ = ++gArrival;
    // The newest arrival goes after every sibling whose z is not greater.
    auto at = std::upper_bound(children_.begin(), children_.end(), child->localZ_,
                               [](int z, const Node* n) { return z < n->localZ_; });
    // With siblings at z 0, 0, 1, a new child at z 0 goes in at index 2, behind its equals and
    // ahead of the 1.
    children_.insert(at, child);
}

void Node::setLocalZOrder(int z) {
    // An unchanged z returns early, so the node keeps its place among siblings of equal z.
    if (z == localZ_) return;
    localZ_ = z;
    if (!parent_) return;
    auto& siblings = parent_->children_;
    // The node is taken out before the new place is sought, because the binary search needs the
    // rest of the list sorted. Bounds stay valid, as a union does not depend on order.
    siblings.erase(std::find(siblings.begin(), siblings.end(), this));
    parent_->insertSorted(this);
}

void Node::removeFromParent() {
    removeFromParentAndCleanup(true);
}

void Node::removeFromParentAndCleanup(bool cleanup) {
    if (parent_) parent_->removeChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
    if (!child || child->parent_ != this) return;
    detachChild(child, cleanup);
}

void Node::detachChild(Node* child, bool cleanup) {
    if (child->running_) {
        child->onExitTransitionDidStart();
        child->onExit();
        // A hook may already have taken the child away.
        if (child->parent_ != this) return;
    }
    // Runs while the child is still attached, after the exit hooks, and the parent is tested again
    // because an overridden cleanup can change the tree too.
    if (cleanup) child->cleanup();
    if (child->parent_ != this) return;
    auto it = std::find(children_.begin(), children_.end(), child);
    if (it != children_.end()) children_.erase(it);
    child->parent_ = nullptr;
    // This may destroy the child, so nothing touches it afterwards.
    child->release();
    markBoundsDirty();
}

void Node::removeAllChildren() {
    removeAllChildrenWithCleanup(true);
}

void Node::removeAllChildrenWithCleanup(bool cleanup) {
    // One at a time from the front: hooks of a leaving child may remove
    // siblings too.
    while (!children_.empty())
        detachChild(children_.front(), cleanup);
}

Node* Node::getChildAt(std::size_t index) const {
    return index < children_.size() ? children_[index] : nullptr;
}

Node* Node::getChildByName(const std::string& name) const {
    for (Node* child : children_)
        if (child->name_ == name) return child;
    return nullptr;
}

Node* Node::getChildByTag(int tag) const {
    for (Node* child : children_)
        if (child->tag_ == tag) return child;
    return nullptr;
}

// --- geometry ----------------------------------------------------------------

void Node::setContentSize(const Size& size) {
    contentSize_ = size;
    // Size affects both the anchor offset in the transform and the default drawn rectangle.
    markBoundsDirty();
}

Affine Node::nodeToParentTransform() const {
    float s = 0.f;
    float c = 1.f;
    sinCosDegrees(rotation_, s, c);
    // Clockwise rotation in a y-up space, after the scale.
    Affine m;
    m.a = c * scaleX_;
    m.b = -s * scaleX_;
    m.c = s * scaleY_;
    m.d = c * scaleY_;
    const float ax = anchor_.x * contentSize_.width;
    const float ay = anchor_.y * contentSize_.height;
    // Shifts the origin so that the anchor lands on the position. A 40 by 20 node with anchor
    // (0.5, 0.5) at (100, 50), unscaled and unrotated, gets tx = 80 and ty = 40.
    m.tx = position_.x - (m.a * ax + m.c * ay);
    m.ty = position_.y - (m.b * ax + m.d * ay);
    return m;
}

Affine Node::nodeToWorldTransform() const {
    Affine m = nodeToParentTransform();
    // Each ancestor is multiplied on the left, so a point passes through the nearest parent first
    // and the root last.
    for (const Node* p = parent_; p; p = p->parent_)
        m = p->nodeToParentTransform() * m;
    return m;
}

Affine Node::worldToNodeTransform() const {
    return nodeToWorldTransform().inverse();
}

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}

Vec2 Node::convertToWorldSpace(Vec2 localPoint) const {
    return nodeToWorldTransform().apply(localPoint);
}

Rect Node::getBoundingBox() const {
    return nodeToParentTransform().applyToRect({0.f, 0.f, contentSize_.width, contentSize_.height});
}

// --- look --------------------------------------------------------------------

void Node::setVisible(bool visible) {
    visible_ = visible;
}

bool Node::isVisible() const {
    return visible_;
}

void Node::setOpacity(std::uint8_t opacity) {
    opacity_ = opacity;
}

std::uint8_t Node::getDisplayedOpacity() const {
    // Recurses upward until a parent does not cascade; opacities above that parent then have no
    // effect. Nothing is cached, so a change anywhere above shows at the next call.
    if (parent_ && parent_->cascadeOpacity_)
        return mul255(opacity_, parent_->getDisplayedOpacity());
    return opacity_;
}

void Node::setColor(const Color3B& color) {
    color_ = color;
}

Color3B Node::getDisplayedColor() const {
    if (parent_ && parent_->cascadeColor_) {
        const Color3B p = parent_->getDisplayedColor();
        return {mul255(color_.r, p.r), mul255(color_.g, p.g), mul255(color_.b, p.b)};
    }
    return color_;
}

Color4B Node::displayedColor() const {
    return Color4B(getDisplayedColor(), getDisplayedOpacity());
}

// --- running state -----------------------------------------------------------

void Node::onEnter() {
    transitionFinished_ = false;
    // Set before the children are walked: a child added by a hook during the walk is entered by
    // attachChild, and the running test keeps the loop from entering a child twice.
    running_ = true;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && !child->running_) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    // Set first so that children added during the walk get this hook from attachChild; they are
    // not in the snapshot, so it does not reach them twice.
    transitionFinished_ = true;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && child->running_) child->onEnterTransitionDidFinish();
}

void Node::onExitTransitionDidStart() {
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && child->running_) child->onExitTransitionDidStart();
}

void Node::onExit() {
    // Cleared before the walk, so a child that an exit hook adds here is not entered.
    running_ = false;
    transitionFinished_ = false;
    for (const RefPtr<Node>& child : snapshot(children_))
        if (child->parent_ == this && child->running_) child->onExit();
}

void Node::cleanup() {
    stopAllActions();
    unscheduleAllCallbacks();
    KeyDispatcher::instance().removeListenersFor(this);
    // Unlike the lifecycle walks, this one has no parent or running test: children in the snapshot
    // are cleaned even if an earlier one detached them.
    for (const RefPtr<Node>& child : snapshot(children_))
        child->cleanup();
}

// --- time --------------------------------------------------------------------

void Node::scheduleUpdate() {
    Scheduler::instance().scheduleUpdate(this);
}

void Node::unscheduleUpdate() {
    Scheduler::instance().unscheduleUpdate(this);
}

bool Node::isUpdateScheduled() const {
    return Scheduler::instance().isUpdateScheduled(this);
}

void Node::update(float) {}

void Node::schedule(std::function<void(float)> fn, float interval, const std::string& key) {
    Scheduler::instance().schedule(this, std::move(fn), interval, key);
}

void Node::unschedule(const std::string& key) {
    Scheduler::instance().unschedule(this, key);
}

bool Node::isScheduled(const std::string& key) const {
    return Scheduler::instance().isScheduled(this, key);
}

void Node::unscheduleAllCallbacks() {
    Scheduler::instance().unscheduleAll(this);
}

Action* Node::runAction(Action* action) {
    if (!action) {
        report("eng: runAction called with a null action on \"%s\"", name_.c_str());
        return nullptr;
    }
    ActionManager::instance().addAction(action, this);
    return action;
}

void Node::stopAllActions() {
    ActionManager::instance().removeAllActionsFromTarget(this);
}

void Node::stopAction(Action* action) {
    // Passes only the action, not this node, whereas stopping by tag is limited to this node's
    // actions.
    ActionManager::instance().removeAction(action);
}

void Node::stopActionByTag(int tag) {
    ActionManager::instance().removeActionByTag(tag, this);
}

Action* Node::getActionByTag(int tag) const {
    return ActionManager::instance().getActionByTag(tag, this);
}

std::size_t Node::getNumberOfRunningActions() const {
    return ActionManager::instance().numberOfRunningActions(this);
}

// --- drawing -----------------------------------------------------------------

void Node::visit(Renderer& renderer, const Affine& parentWorld) {
    if (!isVisible()) return;
    const Affine world = parentWorld * nodeToParentTransform();
    std::size_t i = 0;
    // Relies on the sorted list: the first loop stops at the first z of 0 or more, and the second
    // resumes from that index. Children at -1, 0 and 5 draw as -1, this node, 0, 5.
    for (; i < children_.size() && children_[i]->localZ_ < 0; ++i)
        children_[i]->visit(renderer, world);
    if (drawsInsideClip(renderer, world)) draw(renderer, world);
    for (; i < children_.size(); ++i)
        children_[i]->visit(renderer, world);
}

void Node::draw(Renderer&, const Affine&) {}

bool Node::drawnRect(Rect& local) const {
    local = Rect(0.f, 0.f, contentSize_.width, contentSize_.height);
    return true;
}

bool Node::drawsInsideClip(const Renderer& renderer, const Affine& world) const {
    if (!renderer.culling()) return true;
    // An unbounded rectangle counts as visible; otherwise the rectangle is tested in world space,
    // where the clip applies.
    Rect local;
    if (!drawnRect(local)) return true;
    return renderer.visible(world.applyToRect(local));
}

void Node::markBoundsDirtyUp() {
    // Stopping at the first dirty node is correct only because a dirty node's ancestors are all
    // dirty already. That keeps repeated changes cheap.
    for (Node* n = this; n && !n->boundsDirty_; n = n->parent_)
        n->boundsDirty_ = true;
}

bool Node::subtreeBounds(Rect& parentSpace) const {
    // Text measures change with the font.
    const int font = Font::instance().generation();
    if (boundsDirty_ || boundsFont_ != font) {
        Rect local;
        bool known = drawnRect(local);
        // Every child is brought up to date, so that a later change below
        // finds its way up again.
        for (const Node* child : children_) {
            Rect r;
            if (!child->subtreeBounds(r)) known = false;
            // Once one part is unbounded the union no longer matters, but the loop goes on. A
            // child left dirty under a clean parent would stop later changes from reaching that
            // parent.
            if (!known) continue;
            local = local.unionWith(r);
        }
        boundsKnown_ = known;
        // The union is made in local space, then moved to the parent's. A 10 by 10 node with a 5
        // by 5 child whose lower left corner is at (20, 0) covers 25 by 10 before the transform.
        if (known) bounds_ = nodeToParentTransform().applyToRect(local);
        boundsDirty_ = false;
        boundsFont_ = font;
    }
    if (boundsKnown_) parentSpace = bounds_;
    return boundsKnown_;
}

}  // namespace eng
