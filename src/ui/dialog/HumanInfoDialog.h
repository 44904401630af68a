#pragma once

#include "ui/dialog/HumanDialog.h"

namespace Zandrel::Vantora {

// The browse list of every officer in play older than 15. A touch on a row
// opens his sheet above the list, which stays open and keeps loading.
class HumanInfoDialog : public HumanDialog {
public:
    static HumanInfoDialog* create(int playerNationID);
    using HumanDialog::init;
    virtual bool init(int playerNationID);
    virtual int getPlayerNationID() const { return playerNationID; }
    virtual void setPlayerNationID(int value) { playerNationID = value; }

    void onTouchPlate(Object::DialogPlateBase* plate, VantoraData* record) override;

private:
    int playerNationID = 0;
};

}  // namespace Zandrel::Vantora
