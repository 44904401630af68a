/*
 * Opens the faction list with its close button and first batch in place, leaving later rows to the
 * schedule.
 */
#include "ui/dialog/FactionInfoDialog.h"

#include "ui/dialog/PickerButtons.h"

namespace Zandrel::Vantora {

FactionInfoDialog* FactionInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<FactionInfoDialog>(playerNationID);
}

bool FactionInfoDialog::init(int nationID) {
    std::vector<Faction::Faction*> list;
    createListFull(&list);
    if (!FactionDialog::init(list)) return false;
    // Must come before load(), since addRecord passes this ID to each row it creates.
    playerNationID = nationID;
    noButton = PickerButtons::wireClose(this, "faction list");
    load();
    scheduleFill();
    return true;
}

}  // namespace Zandrel::Vantora
