#pragma once

#include <vector>

#include "ui/dialog/HumanInfoPlate.h"
#include "ui/framework/ListDialogBase.h"
#include "world/WorldForward.h"

namespace eng {
class ListView;
class PageView;
}  // namespace eng

namespace Zandrel::Vantora {

// The officer list family ("Layer/Dialog/HumanListDialog.lyb"): one row per
// officer in the order given. The first rows come at open, then up to
// `kRowsPerTick` rows every 0.3 s while the list is on screen.
class HumanDialog : public ListDialogBase {
public:
    static constexpr int kRowsPerTick = 20;
    static constexpr float kTick = 0.3f;
    static constexpr int kLoadsAtOpen = 5;

    using ListDialogBase::init;
    virtual bool init(const std::vector<Human::Human*>& records);
    // One row (rowsPerLoad rows) per call.
    void load() override;
    // A tick adds up to kRowsPerTick rows.
    void updateListView(float delta) override;
    // Builds one row and appends it to the list view.
    virtual Object::HumanInfoPlate* addRecord(eng::ListView* listView,
                                              Object::HumanInfoPlate::PlateInfoType type,
                                              Human::Human* human,
                                              Object::DialogPlateBase::TouchCallback callback);

    eng::PageView* getPageView() const;
    eng::ListView* getPage1ListView() const;
    int getLoadedCount() const { return loadedCount; }

    // Every person in play older than 15, of every nation and masterless,
    // in database order (clears the list first).
    static void createListFull(std::vector<Human::Human*>* list);
    // The same, only the nation's persons.
    static void createListByNationID(std::vector<Human::Human*>* list, int nationID);

protected:
    // Starts the repeating fill.
    void scheduleFill();

    int rowsPerLoad = 1;
    std::vector<Human::Human*> humans;  // not owned
    int loadedCount = 0;
    // The columns of the rows (and the heading shown above them).
    Object::HumanInfoPlate::PlateInfoType plateInfoType = Object::HumanInfoPlate::TYPE_A;
};

}  // namespace Zandrel::Vantora
