#pragma once

#include "ui/framework/DialogPlateBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Object {

// One officer's row: the name, then the five current abilities and the
// soldiers (TYPE_A), or spirit, pay, allegiance, equipment, post and state
// (TYPE_B). Written once; a drag on the row still scrolls the list under it.
class HumanInfoPlate : public DialogPlateBase {
public:
    // Any value but TYPE_A shows the TYPE_B columns.
    enum PlateInfoType : int { TYPE_A = 0, TYPE_B = 1 };

    static HumanInfoPlate* create(Human::Human* human, PlateInfoType type);
    using ObjectBase::init;
    virtual bool init(Human::Human* human, PlateInfoType type);

    void updateHumanInfo(Human::Human* human);
    // The row's empty "HumanTypeIcon" panel, for a holder's type icon.
    eng::Node* getIconLayout() const;
    void setHuman(Human::Human* value) { human = value; }
    Human::Human* getHuman() const { return human; }
    void setPlateInfoType(PlateInfoType type) { plateInfoType = type; }
    PlateInfoType getPlateInfoType() const { return plateInfoType; }

private:
    Human::Human* human = nullptr;  // not owned
    PlateInfoType plateInfoType = TYPE_A;
};

}  // namespace Zandrel::Vantora::Object
