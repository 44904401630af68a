#pragma once

#include <vector>

#include "ui/dialog/HumanDialog.h"

namespace Zandrel::Vantora {

// The officer picker of the commands: the officers given, one or several
// to choose, with the money and point totals of the choice (red when the
// nation cannot pay). OK needs a choice and enough points; money never
// blocks it (the command checks again).
//
// The caller creates it, sets the callbacks and the per-officer money and
// point, queues it with addDialog and reads getSelectHumanList in the
// submit callback.
class HumanSelectDialog : public HumanDialog {
public:
    static HumanSelectDialog* create(int playerNationID, const std::vector<Human::Human*>& officers,
                                     Object::HumanInfoPlate::PlateInfoType type, bool multiSelect);
    using HumanDialog::init;
    virtual bool init(int playerNationID, const std::vector<Human::Human*>& officers,
                      Object::HumanInfoPlate::PlateInfoType type, bool multiSelect);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }

    void onTouchPlateBefore(Object::DialogPlateBase* plate, VantoraData* record) override;
    void onTouchPlate(Object::DialogPlateBase* plate, VantoraData* record) override;

    // The officers of the selected rows, in list order.
    void getSelectHumanList(std::vector<Human::Human*>* list) const;

private:
    int playerNationID = 0;
    bool multiSelect = false;
};

}  // namespace Zandrel::Vantora
