/*
 * Builds one list row from a layout file and recolours it when it is chosen. init loads the
 * layout, moves its first child under this node, fills in the two texts and wires the touch;
 * setSelect later finds the same texts by name through the layout pointer. A touch only runs the
 * stored callback and leaves the colours alone, so the callback's owner has to call setSelect.
 */
#include "ui/plate/SelectNationPlate.h"

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/ui/Text.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

namespace {

const eng::Color4B kWhite{255, 255, 255, 255};
const eng::Color4B kYellow{255, 255, 0, 255};

}  // namespace

SelectNationPlate* SelectNationPlate::create(const std::string& name, int count,
                                             TouchCallback callback) {
    return eng::createAutoreleased<SelectNationPlate>(name, count, std::move(callback));
}

bool SelectNationPlate::init(const std::string& name, int count, TouchCallback callback) {
    if (!ObjectBase::init()) return false;
    touchCallback = std::move(callback);
    eng::Node* root = Util::WidgetUtility::loadUI(kLayout);
    // A root without children is refused too, since its first child is taken below without another
    // check.
    if (!root || root->getChildren().empty()) {
        eng::report("%s: the row is missing", kLayout);
        return false;
    }
    // The row panel leaves the loaded root, which is then dropped.
    eng::RefPtr<eng::Node> panel(root->getChildren().front());
    // The reference in panel keeps the row alive between leaving its old parent and being added
    // here.
    panel->removeFromParentAndCleanup(false);
    layout = panel.get();
    addChild(layout);
    if (auto* text = requireLayoutNode<eng::Text>(layout, "Text", kLayout)) text->setString(name);
    if (auto* text = requireLayoutNode<eng::Text>(layout, "Text2", kLayout))
        text->setString(Util::Utility::format("%d", count));
    touch(
        dynamic_cast<eng::Widget*>(layout),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended && touchCallback) touchCallback(this);
        },
        SE_NONE);
    setContentSize(layout->getContentSize());
    return true;
}

void SelectNationPlate::setSelect(bool select) {
    selected = select;
    for (const char* name : {"Text", "Text2"}) {
        if (auto* text = findLayoutNode<eng::Text>(layout, name))
            text->setTextColor(select ? kYellow : kWhite);
    }
}

}  // namespace Zandrel::Vantora
