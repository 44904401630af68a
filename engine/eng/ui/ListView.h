#pragma once

#include <cstddef>
#include <vector>

#include "eng/ui/ScrollView.h"

namespace eng {

// A scroll view whose children are items stacked along its direction, top
// down (or left to right), each by its size plus the item margin; across,
// each item sits by the gravity, respecting its own anchor. The inner
// container is as long as the items (at least the view), so a short list
// stands at the top. Items are laid out at once on every change.
//
// Adding items keeps the distance scrolled from the top, so rows appended
// while the list is on screen do not move the rows in view. Removing all
// items returns to the top. `addChild` appends an item.
class ListView : public ScrollView {
public:
    static ListView* create();
    ListView();
    bool init() override;

    void pushBackCustomItem(Node* item);
    // Index past the end appends.
    void insertCustomItem(Node* item, std::size_t index);
    void removeItem(std::size_t index);
    void removeAllItems();
    const std::vector<Node*>& getItems() const { return items_; }
    Node* getItem(std::size_t index) const;
    std::size_t getItemCount() const { return items_.size(); }

    void setItemsMargin(float margin);
    float getItemsMargin() const { return margin_; }
    void setGravity(ListGravity gravity);
    ListGravity getGravity() const { return gravity_; }

    void setContentSize(const Size& size) override;
    // Lays the items out again (after an item changed its size).
    void doLayout();

    void onContentRemoved(Node* child) override;

protected:
    void attachChild(Node* child, int localZOrder) override;

private:
    std::vector<Node*> items_;  // the inner container holds the references
    float margin_ = 0.f;
    ListGravity gravity_ = ListGravity::Center;
};

}  // namespace eng
