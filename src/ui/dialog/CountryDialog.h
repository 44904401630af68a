#pragma once

#include <string>
#include <vector>

#include "ui/framework/DialogPlateBase.h"
#include "ui/framework/ListDialogBase.h"
#include "world/WorldForward.h"

namespace eng {
class ListView;
}

namespace Zandrel::Vantora {

namespace Object {
class CountryInfoPlate;
}

// The province list family ("Layer/Dialog/CountryInfoDialog.lyb"): one row
// per province in the order given, with its owner's name beside it, three
// at a time, a batch every 0.3 s while the list is on screen.
class CountryDialog : public ListDialogBase {
public:
    static constexpr float kTick = 0.3f;

    void load() override;
    using ListDialogBase::init;
    // `owners` runs parallel to `records`; a missing name shows "".
    virtual bool init(const std::vector<Country::Country*>& records,
                      const std::vector<std::string>& owners);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }
    virtual Object::CountryInfoPlate* addRecord(int number, Country::Country* country,
                                                const std::string& owner,
                                                Object::DialogPlateBase::TouchCallback callback);

    eng::ListView* getListView() const;
    int getLoadedCount() const { return loadedCount; }

    // Every province in database order, and beside each the name of the
    // nation that holds most of its castles: a tie goes to the smaller
    // nation ID, castles without an owner count as nation 0, and "" stands
    // for no owner, a province without castles and an unknown nation
    // (clears both lists first).
    static void createListFull(std::vector<Country::Country*>* list,
                               std::vector<std::string>* ownerNames);

protected:
    void scheduleFill();

    int rowsPerLoad = 3;
    std::vector<Country::Country*> countries;  // not owned
    std::vector<std::string> ownerNames;
    int loadedCount = 0;
    int playerNationID = 0;
};

}  // namespace Zandrel::Vantora
