#pragma once

#include "ui/framework/ObjectBase.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Object {

// The picture of an officer's equipment kind, centred in its own size.
class EquipTypeIcon : public ObjectBase {
public:
    static EquipTypeIcon* create(Human::Equip equip);
    using ObjectBase::init;
    virtual bool init(Human::Equip equip);

    void changeIcon(Human::Equip equip);
    // Shows the kind's picture; none for a kind without one.
    void updateIcon(Human::Equip equip);
    Human::Equip getEquip() const { return equip; }

private:
    Human::Equip equip{};
};

}  // namespace Zandrel::Vantora::Object
