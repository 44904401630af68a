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
class FactionInfoPlate;
}

// The faction list family ("Layer/Dialog/FactionInfoDialog.lyb"): one row
// per faction in the order given, three at a time, a batch every 0.3 s
// while the list is on screen.
class FactionDialog : public ListDialogBase {
public:
    static constexpr float kTick = 0.3f;

    void load() override;
    using ListDialogBase::init;
    virtual bool init(const std::vector<Faction::Faction*>& records);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }
    virtual Object::FactionInfoPlate* addRecord(int number, Faction::Faction* faction,
                                                Object::DialogPlateBase::TouchCallback callback);

    eng::ListView* getListView() const;
    int getLoadedCount() const { return loadedCount; }

    // Every faction in database order (clears the list first).
    static void createListFull(std::vector<Faction::Faction*>* list);

protected:
    void scheduleFill();

    int rowsPerLoad = 3;
    std::vector<Faction::Faction*> factions;  // not owned
    int playerNationID = 0;
    int loadedCount = 0;
};

}  // namespace Zandrel::Vantora
