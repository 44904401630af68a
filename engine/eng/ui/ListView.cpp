/*
 * Keeps an ordered list of items beside the scroll view's inner container and computes their
 * positions from it. Added children go into the container first and then into items_; removal runs
 * the other way, through the container, with onContentRemoved dropping the entry. Both paths end
 * in doLayout, as do changes of margin, gravity and view size. An item that changes its own size
 * does not trigger this, so the caller has to run doLayout.
 */
#include "eng/ui/ListView.h"

#include <algorithm>
#include <cmath>

namespace eng {

namespace {

// The size as scaled, since stacking needs the room an item takes up; fabs keeps a mirrored item
// (negative scale) from counting as negative length.
Size itemSize(const Node* item) {
    const Size& s = item->getContentSize();
    return {s.width * std::fabs(item->getScaleX()), s.height * std::fabs(item->getScaleY())};
}

}  // namespace

ListView::ListView() = default;

ListView* ListView::create() {
    return createAutoreleased<ListView>();
}

bool ListView::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Vertical);
    return true;
}

void ListView::attachChild(Node* child, int localZOrder) {
    if (!child || child->getParent()) return;
    addToContent(child, localZOrder);
    // Only a child that ended up in the inner container becomes an item.
    if (child->getParent() != getInnerContainer()) return;
    items_.push_back(child);
    doLayout();
}

void ListView::pushBackCustomItem(Node* item) {
    addChild(item);
}

void ListView::insertCustomItem(Node* item, std::size_t index) {
    if (!item || item->getParent()) return;
    addToContent(item, item->getLocalZOrder());
    if (item->getParent() != getInnerContainer()) return;
    // The place in items_ decides the layout, not the z-order handed to the container.
    index = std::min(index, items_.size());
    items_.insert(items_.begin() + static_cast<std::ptrdiff_t>(index), item);
    doLayout();
}

void ListView::removeItem(std::size_t index) {
    if (index >= items_.size()) return;
    getInnerContainer()->removeChild(items_[index], true);
}

void ListView::removeAllItems() {
    // The loop ends because onContentRemoved takes the removed item out of items_.
    while (!items_.empty())
        getInnerContainer()->removeChild(items_.back(), true);
    jumpToTop();
    // Clears the sideways offset as well, leaving y where jumpToTop put it.
    setInnerContainerPosition({0.f, getInnerContainerPosition().y});
}

Node* ListView::getItem(std::size_t index) const {
    return index < items_.size() ? items_[index] : nullptr;
}

void ListView::onContentRemoved(Node* child) {
    auto it = std::find(items_.begin(), items_.end(), child);
    if (it == items_.end()) return;
    items_.erase(it);
    doLayout();
}

void ListView::setItemsMargin(float margin) {
    margin_ = std::max(0.f, margin);
    doLayout();
}

void ListView::setGravity(ListGravity gravity) {
    gravity_ = gravity;
    doLayout();
}

void ListView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    doLayout();
}

void ListView::doLayout() {
    Node* inner = getInnerContainer();
    if (!inner) return;
    const Size view = getContentSize();
    float total = 0.f;
    for (std::size_t i = 0; i < items_.size(); ++i) {
        const Size s = itemSize(items_[i]);
        total += scrollsVertically() ? s.height : s.width;
        // Margins go between items only: three items of 100 with a margin of 10 make 320.
        if (i + 1 < items_.size()) total += margin_;
    }
    const Vec2 oldPos = getInnerContainerPosition();
    const Size oldInner = getInnerContainerSize();
    if (scrollsVertically()) {
        // Keep the distance scrolled from the top.
        const float fromTop = oldPos.y - (view.height - oldInner.height);
        // The y axis points up, so a longer container needs a lower position to keep its top in
        // place. With a view of 300, an old length of 500 and y at -150, fromTop is 50; growing to
        // 600 gives 300 - 600 + 50 = -250.
        setInnerContainerSize({view.width, total});
        // Read back because the container may be longer than the total asked for.
        const float h = getInnerContainerSize().height;
        setInnerContainerPosition({0.f, view.height - h + fromTop});
        float top = h;
        for (Node* item : items_) {
            const Size s = itemSize(item);
            const Vec2 a = item->getAnchorPoint();
            float x = a.x * s.width;
            if (gravity_ == ListGravity::Center)
                x = (view.width - s.width) / 2.f + a.x * s.width;
            else if (gravity_ == ListGravity::Right)
                x = view.width - s.width + a.x * s.width;
            // The anchor offset turns the item's lower edge into its position: with top at 300,
            // height 100 and anchor 0.5, y is 250.
            item->setPosition(x, top - s.height + a.y * s.height);
            top -= s.height + margin_;
        }
    } else {
        setInnerContainerSize({total, view.height});
        // The left end is the origin here, so keeping x is enough to hold the rows in view.
        setInnerContainerPosition({oldPos.x, 0.f});
        float left = 0.f;
        for (Node* item : items_) {
            const Size s = itemSize(item);
            const Vec2 a = item->getAnchorPoint();
            float y = view.height - s.height + a.y * s.height;  // top
            if (gravity_ == ListGravity::Center)
                y = (view.height - s.height) / 2.f + a.y * s.height;
            else if (gravity_ == ListGravity::Bottom)
                y = a.y * s.height;
            item->setPosition(left + a.x * s.width, y);
            left += s.width + margin_;
        }
    }
}

}  // namespace eng
