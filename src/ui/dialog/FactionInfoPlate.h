#pragma once

#include "ui/framework/DialogPlateBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Object {

// One faction's row: number, head, officer count and soldiers. Written once.
class FactionInfoPlate : public DialogPlateBase {
public:
    static FactionInfoPlate* create(int number, int playerNationID, Faction::Faction* faction);
    using ObjectBase::init;
    virtual bool init(int number, int playerNationID, Faction::Faction* faction);

    void updateFactionInfo(int number, Faction::Faction* faction);
    Faction::Faction* getFaction() const { return faction; }

private:
    int playerNationID = 0;
    Faction::Faction* faction = nullptr;  // not owned
};

}  // namespace Zandrel::Vantora::Object
