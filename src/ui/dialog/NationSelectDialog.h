#pragma once

#include <vector>

#include "ui/dialog/NationDialog.h"

namespace Zandrel::Vantora {

// The nation picker of the diplomatic commands: every nation but the
// player's; OK once a nation is chosen.
class NationSelectDialog : public NationDialog {
public:
    static NationSelectDialog* create(int playerNationID, bool multiSelect);
    using NationDialog::init;
    virtual bool init(int playerNationID, bool multiSelect);

    void onTouchPlateBefore(Object::DialogPlateBase* plate, VantoraData* record) override;
    void onTouchPlate(Object::DialogPlateBase* plate, VantoraData* record) override;

    // The nations of the selected rows, in list order.
    void getSelectNationList(std::vector<Nation::Nation*>* list) const;

private:
    bool multiSelect = false;
};

}  // namespace Zandrel::Vantora
