#pragma once

#include <vector>

#include "ui/framework/DialogBase.h"

namespace eng {
class Button;
}

namespace Zandrel::Vantora {

class VantoraData;

namespace Object {
class DialogPlateBase;
class StatePlate;
}  // namespace Object

// The base of the dialogs that list world records as rows (nations,
// officers, provinces, castles, factions; browse lists and pickers). Rows
// come a batch at a time from a repeating timer, so the list fills while the
// dialog is on screen; a touched row runs the three hooks in the order
// Before, Plate, After; rows can be selected; a picker carries a money and a
// point cost per selected row.
class ListDialogBase : public DialogBase {
public:
    // Adds the next batch (the families schedule it).
    virtual void updateListView(float delta);
    virtual void onTouchPlateBefore(Object::DialogPlateBase* plate, VantoraData* record);
    virtual void onTouchPlate(Object::DialogPlateBase* plate, VantoraData* record);
    virtual void onTouchPlateAfter(Object::DialogPlateBase* plate, VantoraData* record);
    virtual int getBasePoint() const { return basePoint; }
    virtual void setBasePoint(int value) { basePoint = value; }
    virtual int getBaseMoney() const { return baseMoney; }
    virtual void setBaseMoney(int value) { baseMoney = value; }
    // Adds rows from the count already added up to the next multiple of the
    // family's batch size, or until the records run out. Nothing here.
    virtual void load();

    void clearSelectAll();
    int getSelectedCount() const;
    void setVisibleStatePlate(bool visible);

protected:
    // Runs the three hooks for a touched row.
    void touchPlate(Object::DialogPlateBase* plate, VantoraData* record);

    int basePoint = 0;
    int baseMoney = 0;
    // Rows owned by the list view; nothing clears that view while the dialog
    // lives.
    std::vector<Object::DialogPlateBase*> plates;  // not owned
    Object::StatePlate* statePlate = nullptr;      // not owned (a child)
    eng::Button* okButton = nullptr;               // not owned
    eng::Button* noButton = nullptr;               // not owned
};

}  // namespace Zandrel::Vantora
