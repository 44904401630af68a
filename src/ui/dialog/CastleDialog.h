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
class CastleInfoPlate;
}

// The castle list family ("Layer/Dialog/CastleInfoDialog.lyb"): one row per
// castle in the order given, three at a time, a batch every 0.3 s while the
// list is on screen. Its builders also give the castle-choosing commands
// their lists.
class CastleDialog : public ListDialogBase {
public:
    static constexpr float kTick = 0.3f;

    void load() override;
    using ListDialogBase::init;
    virtual bool init(const std::vector<Castle::Castle*>& records);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }
    virtual Object::CastleInfoPlate* addRecord(int number, Castle::Castle* castle,
                                               Object::DialogPlateBase::TouchCallback callback);

    eng::ListView* getListView() const;
    int getLoadedCount() const { return loadedCount; }

    // Every castle in database order (clears the list first).
    static void createListFull(std::vector<Castle::Castle*>* list);
    // The next three append to what the list holds, in database order, over
    // the running game's world.
    // Castles a road joins to the castle that the nation does not own.
    static void createCastleListByNeighborhoodCastleID(std::vector<Castle::Castle*>* list,
                                                       int nationID, int castleID);
    // The nation's castles but the given one.
    static void createMoveEnableCastleList(std::vector<Castle::Castle*>* list, int nationID,
                                           int castleID);
    // The castles the nation's persons are ordered to invade, each once,
    // that are not the nation's.
    static void createShinnkouByCastleID(std::vector<Castle::Castle*>* list, int nationID);

protected:
    void scheduleFill();

    int rowsPerLoad = 3;
    std::vector<Castle::Castle*> castles;  // not owned
    int playerNationID = 0;
    int loadedCount = 0;
};

}  // namespace Zandrel::Vantora
