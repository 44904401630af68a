/*
 * Sets up a list view and fills it row by row, taking the striping from the number of items
 * already there, so rows have to be appended in display order.
 */
#include "ui/dialog/ListRows.h"

#include "eng/ui/ListView.h"
#include "eng/ui/Widget.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora::ListRows {

void prepare(eng::ListView* listView) {
    if (!listView) return;
    listView->removeAllItems();
    listView->setScrollBarEnabled(true);
    listView->setScrollBarAutoHideEnabled(false);
    listView->setScrollBarColor(eng::Color4B{255, 255, 255, 255});
}

void append(eng::ListView* listView, eng::Node* row) {
    if (!listView || !row) return;
    eng::Widget* item = eng::Widget::create();
    if (!item) return;
    item->setAnchorPoint({0.f, 0.f});
    // The row sits inside a plain widget, which has no size of its own and so takes the row's.
    item->setContentSize(row->getContentSize());
    item->addChild(row);
    // Every second row shows its stripe, so that long lists stay readable.
    const bool second = listView->getItemCount() % 2 == 1;
    auto* plate = dynamic_cast<ObjectBase*>(row);
    eng::Node* stripe =
        plate && plate->getLayout() ? plate->getLayout()->getChildByName(kStripe) : nullptr;
    // second was read before this row joined: with one item present the stripe shows, with two it
    // is hidden. A row without a stripe is appended all the same.
    if (stripe) stripe->setVisible(second);
    listView->pushBackCustomItem(item);
}

}  // namespace Zandrel::Vantora::ListRows
