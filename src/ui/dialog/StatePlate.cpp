/*
 * Writes three totals into whichever of two panels the plate type selects. The setters reach their
 * texts through `current`, which setPlateType moves, so the type has to be chosen before the
 * values are written: figures already in one panel are not carried to the other.
 */
#include "ui/dialog/StatePlate.h"

#include "eng/ui/Text.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora::Object {

StatePlate* StatePlate::create(eng::Node* root) {
    return eng::createAutoreleased<StatePlate>(root);
}

bool StatePlate::init(eng::Node* root) {
    if (!ObjectBase::init()) return false;
    layout = requireLayoutNode<eng::Node>(root, "Panel/Dialog/StatePlate", "state plate");
    if (!layout) return false;
    setPlateType(StatusPlateType::NORMAL);
    return true;
}

void StatePlate::setPlateType(StatusPlateType type) {
    plateType = type;
    // A layout without this panel leaves `current` null, and later writes then do nothing.
    current = findLayoutNode<eng::Node>(
        layout, type == StatusPlateType::NORMAL ? "Panel/Normal" : "Panel/Tyouhei");
}

void StatePlate::setMoney(int value, eng::Color4B colour) {
    write("Money", value, colour);
}

void StatePlate::setPoint(int value, eng::Color4B colour) {
    write("Point", value, colour);
}

void StatePlate::setCount(int value, eng::Color4B colour) {
    write("Count", value, colour);
}

void StatePlate::write(const char* name, int value, eng::Color4B colour) {
    auto* text = findLayoutNode<eng::Text>(current, name);
    if (!text) return;
    text->setString(Util::Utility::format("%d", value));
    text->setTextColor(colour);
}

void StatePlate::setVisible(bool visible) {
    ObjectBase::setVisible(visible);
    // The strip belongs to the owner's layout and is not a child of this plate, so hiding the
    // plate alone would leave it on screen.
    if (!layout) return;
    layout->setVisible(visible);
    const bool normal = plateType == StatusPlateType::NORMAL;
    if (auto* panel = findLayoutNode<eng::Node>(layout, "Panel/Normal")) panel->setVisible(normal);
    if (auto* panel = findLayoutNode<eng::Node>(layout, "Panel/Tyouhei"))
        panel->setVisible(!normal);
}

}  // namespace Zandrel::Vantora::Object
