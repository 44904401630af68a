#pragma once

#include <cstddef>
#include <vector>

#include "eng/ui/ScrollView.h"

namespace eng {

// Pages side by side, one view wide each, turned by a horizontal drag. A
// drag of at least the scroll threshold turns one page (leftwards: the next
// page); a shorter one slides back. Children added to a page view are pages.
class PageView : public ScrollView {
public:
    static constexpr float kTurnSeconds = 0.3f;

    static PageView* create();
    PageView();
    bool init() override;

    void addPage(Node* page);
    void insertPage(Node* page, std::size_t index);
    void removePageAtIndex(std::size_t index);
    void removeAllPages();
    const std::vector<Node*>& getPages() const { return pages_; }
    Node* getPage(std::size_t index) const;
    std::size_t getPageCount() const { return pages_.size(); }

    // The page shown, or being turned to. -1 without pages.
    int getCurrentPageIndex() const { return current_; }
    // Shows the page at once.
    void setCurrentPageIndex(int index);
    // Turns to the page over kTurnSeconds.
    void scrollToPage(int index);

    void setCustomScrollThreshold(float distance) { threshold_ = distance; }
    float getCustomScrollThreshold() const { return threshold_; }

    void setContentSize(const Size& size) override;
    void doLayout();

    void dragEnded(Vec2 worldPoint) override;
    void dragCancelled() override;
    void onContentRemoved(Node* child) override;

protected:
    void attachChild(Node* child, int localZOrder) override;

private:
    int clampIndex(int index) const;
    Vec2 positionOfPage(int index) const;

    std::vector<Node*> pages_;
    int current_ = -1;
    float threshold_ = 30.f;
};

}  // namespace eng
