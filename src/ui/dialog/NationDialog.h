#pragma once

#include <vector>

#include "ui/framework/DialogPlateBase.h"
#include "ui/framework/ListDialogBase.h"
#include "world/WorldForward.h"

namespace eng {
class ListView;
}

namespace Zandrel::Vantora {

namespace Object {
class NationInfoPlate;
}

// The nation list family ("Layer/Dialog/NationInfoDialog.lyb"): one row per
// nation in the order given, 60 at a time, a batch every second while the
// list is on screen.
class NationDialog : public ListDialogBase {
public:
    static constexpr float kTick = 1.0f;

    void load() override;
    using ListDialogBase::init;
    virtual bool init(const std::vector<Nation::Nation*>& records);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }
    virtual Object::NationInfoPlate* addRecord(int number, Nation::Nation* nation,
                                               Object::DialogPlateBase::TouchCallback callback);

    eng::ListView* getListView() const;
    int getLoadedCount() const { return loadedCount; }

    // Every nation in database order, the given one only when `include`
    // (clears the list first).
    static void createListFull(std::vector<Nation::Nation*>* list, int nationID, bool include);

protected:
    void scheduleFill();

    int rowsPerLoad = 60;
    std::vector<Nation::Nation*> nations;  // not owned
    int playerNationID = 0;
    int loadedCount = 0;
};

}  // namespace Zandrel::Vantora
