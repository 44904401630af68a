#pragma once

#include "ui/framework/DialogPlateBase.h"
#include "world/WorldForward.h"

namespace Zandrel::Vantora::Object {

// One castle's row: name, province, durability, food, town value, farms and
// option. Written once.
class CastleInfoPlate : public DialogPlateBase {
public:
    static CastleInfoPlate* create(int number, int playerNationID, Castle::Castle* castle);
    using ObjectBase::init;
    virtual bool init(int number, int playerNationID, Castle::Castle* castle);

    // The row shows no number.
    void updateCastleInfo(int number, Castle::Castle* castle);
    Castle::Castle* getCastle() const { return castle; }

private:
    int playerNationID = 0;
    Castle::Castle* castle = nullptr;  // not owned
};

}  // namespace Zandrel::Vantora::Object
