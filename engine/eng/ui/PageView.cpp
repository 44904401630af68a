/*
 * Lays pages side by side, one view width apart, and brings the scroll position to rest on one of
 * them. current_ holds the index of that page, or -1 once the last page is gone, and changes as
 * soon as a turn starts rather than when it finishes. Ending a drag picks a neighbour or the same
 * page and hands it to scrollToPage; layout places the container directly. Pages enter and leave
 * through the inner container, with pages_ kept in step.
 */
#include "eng/ui/PageView.h"

#include <algorithm>

namespace eng {

PageView::PageView() = default;

PageView* PageView::create() {
    return createAutoreleased<PageView>();
}

bool PageView::init() {
    if (!ScrollView::init()) return false;
    setDirection(ScrollDirection::Horizontal);
    setScrollBarEnabled(false);
    return true;
}

void PageView::attachChild(Node* child, int localZOrder) {
    if (!child || child->getParent()) return;
    addToContent(child, localZOrder);
    if (child->getParent() != getInnerContainer()) return;
    pages_.push_back(child);
    // The first page to arrive becomes the current one.
    if (current_ < 0) current_ = 0;
    doLayout();
}

void PageView::addPage(Node* page) {
    addChild(page);
}

void PageView::insertPage(Node* page, std::size_t index) {
    if (!page || page->getParent()) return;
    addToContent(page, page->getLocalZOrder());
    if (page->getParent() != getInnerContainer()) return;
    index = std::min(index, pages_.size());
    pages_.insert(pages_.begin() + static_cast<std::ptrdiff_t>(index), page);
    if (current_ < 0) current_ = 0;
    doLayout();
}

void PageView::removePageAtIndex(std::size_t index) {
    if (index < pages_.size()) getInnerContainer()->removeChild(pages_[index], true);
}

void PageView::removeAllPages() {
    while (!pages_.empty())
        getInnerContainer()->removeChild(pages_.back(), true);
}

Node* PageView::getPage(std::size_t index) const {
    return index < pages_.size() ? pages_[index] : nullptr;
}

void PageView::onContentRemoved(Node* child) {
    auto it = std::find(pages_.begin(), pages_.end(), child);
    if (it == pages_.end()) return;
    pages_.erase(it);
    // Keeps the index within the remaining pages: with four pages and index 3, removing one gives
    // 2.
    current_ = pages_.empty() ? -1 : clampIndex(current_);
    doLayout();
}

int PageView::clampIndex(int index) const {
    if (pages_.empty()) return -1;
    return std::clamp(index, 0, static_cast<int>(pages_.size()) - 1);
}

Vec2 PageView::positionOfPage(int index) const {
    // The container moves left to show later pages: page 2 in a 300 wide view is at x -600. An
    // index of -1 counts as page 0.
    return {-getContentSize().width * static_cast<float>(std::max(index, 0)), 0.f};
}

void PageView::setCurrentPageIndex(int index) {
    current_ = clampIndex(index);
    // A scroll still running would otherwise carry the container away from the position set next.
    stopAutoScroll();
    setInnerContainerPosition(positionOfPage(current_));
}

void PageView::scrollToPage(int index) {
    current_ = clampIndex(index);
    const Vec2 target = positionOfPage(current_);
    const float range = minPosition().x;
    // Converts the target to a percentage of the scroll range: -300 in a range of -600 is 50. A
    // range of zero, with nothing to scroll, would divide by zero and so gives 0.
    scrollToPercentHorizontal(range < 0.f ? target.x / range * 100.f : 0.f, kTurnSeconds, true);
}

void PageView::setContentSize(const Size& size) {
    ScrollView::setContentSize(size);
    doLayout();
}

void PageView::doLayout() {
    if (!getInnerContainer()) return;
    const Size view = getContentSize();
    setInnerContainerSize({view.width * static_cast<float>(pages_.size()), view.height});
    for (std::size_t i = 0; i < pages_.size(); ++i) {
        Node* page = pages_[i];
        // A page without a size fills the view; one that has a size keeps it.
        if (page->getContentSize() == Size()) page->setContentSize(view);
        const Size& s = page->getContentSize();
        const Vec2 a = page->getAnchorPoint();
        page->setPosition(view.width * static_cast<float>(i) + a.x * s.width, a.y * s.height);
    }
    // Snapping to the current page during a turn or a drag would cut the movement short.
    if (!isAutoScrolling() && !isDragging())
        setInnerContainerPosition(positionOfPage(std::max(current_, 0)));
}

void PageView::dragEnded(Vec2 worldPoint) {
    ScrollView::dragEnded(worldPoint);
    // Measured in the view's own space, from where the drag began. With a threshold of 50, a dx of
    // -60 on page 1 goes to page 2, while 30 returns to page 1. One drag turns one page at most,
    // and scrollToPage clamps the target at both ends.
    const float dx = convertToNodeSpace(worldPoint).x - dragStartLocal().x;
    int target = current_;
    if (dx <= -threshold_)
        target = current_ + 1;
    else if (dx >= threshold_)
        target = current_ - 1;
    scrollToPage(target);
}

void PageView::dragCancelled() {
    ScrollView::dragCancelled();
    scrollToPage(current_);
}

}  // namespace eng
