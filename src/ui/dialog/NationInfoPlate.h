#pragma once

#include "ui/framework/DialogPlateBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Object {

// One nation's row: number, name, head, fame, and the viewing nation's
// relation value and treaty state with it. Written once.
class NationInfoPlate : public DialogPlateBase {
public:
    static NationInfoPlate* create(int number, int viewingNationID, Nation::Nation* nation);
    using ObjectBase::init;
    virtual bool init(int number, int viewingNationID, Nation::Nation* nation);

    void updateNationInfo(int number, Nation::Nation* nation);
    Nation::Nation* getNation() const { return nation; }

private:
    int viewingNationID = 0;
    Nation::Nation* nation = nullptr;  // not owned
};

}  // namespace Zandrel::Vantora::Object
