/*
 * Lists every castle of the running game through CastleDialog, adding the first batch at once and
 * leaving the rest to the timer.
 */
#include "ui/dialog/CastleInfoDialog.h"

#include "ui/dialog/PickerButtons.h"

namespace Zandrel::Vantora {

CastleInfoDialog* CastleInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<CastleInfoDialog>(playerNationID);
}

bool CastleInfoDialog::init(int nationID) {
    std::vector<Castle::Castle*> list;
    createListFull(&list);
    if (!CastleDialog::init(list)) return false;
    // Must precede load, which passes this nation to each row.
    playerNationID = nationID;
    noButton = PickerButtons::wireClose(this, "castle list");
    load();
    scheduleFill();
    return true;
}

}  // namespace Zandrel::Vantora
