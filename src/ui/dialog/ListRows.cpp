#include "ui/dialog/ListRows.h"

#include "eng/ui/ListView.h"
#include "eng/ui/Widget.h"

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
    item->setContentSize(row->getContentSize());
    item->addChild(row);
    listView->pushBackCustomItem(item);
}

}  // namespace Zandrel::Vantora::ListRows
