#pragma once

#include <functional>

#include "ui/framework/ObjectBase.h"

namespace eng {
class ListView;
class Node;
}  // namespace eng

namespace Zandrel::Vantora {

namespace Stream {
class SaveData;
}

// One save slot's row in the save and load screens: the filled look shows
// what the slot's header says (slot name, scenario, date, nation, castles,
// money and fame), the empty look stands for a slot without a readable
// header. The texts are filled once, when the row is built; the row keeps no
// pointer to the header.
class SaveDataPlate : public ObjectBase {
public:
    static constexpr const char* kLayout = "Layer/Plate/SaveDataPlate.lyb";
    static constexpr int kSlotCount = 10;

    // Receives the touched row and, always, a null header: users read the
    // slot number and the empty flag from the row.
    using Callback = std::function<void(eng::Node* row, Stream::SaveData* header)>;

    // A null header builds the empty look. Null when the row layout cannot
    // be read.
    static SaveDataPlate* create(int slot, Stream::SaveData* header, Callback callback);
    using ObjectBase::init;
    virtual bool init(int slot, Stream::SaveData* header, Callback callback);

    // Replaces the list's items with one row per slot 1 to 10, in slot
    // order, each built from the slot file's header when it can be read and
    // empty otherwise; every row calls `callback` when touched.
    static void fillSlotList(eng::ListView* list, const Callback& callback);

    // Fills the filled look's texts from the header.
    void setSaveData(Stream::SaveData* header, int slot);
    // State 0 shows "None", state 1 "Default"; any other state changes
    // nothing.
    void updatePlate();

    int getSlotNumber() const { return slotNumber; }
    bool isEmptyData() const { return emptyData; }
    int getPlateState() const { return plateState; }

private:
    int plateState = 0;
    int slotNumber = 0;
    bool emptyData = true;
};

}  // namespace Zandrel::Vantora
