/*
 * Shows one equipment kind by making a single child of the layout's "Panel" visible and hiding its
 * siblings; the enum value serves as the child's index.
 */
#include "ui/dialog/EquipTypeIcon.h"

#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora::Object {

EquipTypeIcon* EquipTypeIcon::create(Human::Equip kind) {
    return eng::createAutoreleased<EquipTypeIcon>(kind);
}

bool EquipTypeIcon::init(Human::Equip kind) {
    if (!ObjectBase::init()) return false;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutEquipTypeIcon);
    if (!layout) return false;
    addChild(layout);
    equip = kind;
    updateIcon(kind);
    const eng::Size size = layout->getContentSize();
    setContentSize(size);
    layout->setPosition({size.width / 2, size.height / 2});
    return true;
}

void EquipTypeIcon::changeIcon(Human::Equip kind) {
    equip = kind;
    updateIcon(kind);
}

void EquipTypeIcon::updateIcon(Human::Equip kind) {
    eng::Node* panel = findLayoutNode<eng::Node>(layout, "Panel");
    if (!panel) return;
    // The order of the panel's children must match the enum: value 2 shows the third child. A
    // value past the last child matches no index, so all pictures end up hidden.
    const int shown = static_cast<int>(kind);
    const auto& children = panel->getChildren();
    for (std::size_t i = 0; i < children.size(); ++i)
        children[i]->setVisible(static_cast<int>(i) == shown);
}

}  // namespace Zandrel::Vantora::Object
