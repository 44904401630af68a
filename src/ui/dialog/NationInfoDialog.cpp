/*
 * Gathers all nations, shows the first batch at once and leaves the rest to the timer; the only
 * button offered is the one that closes the list.
 */
#include "ui/dialog/NationInfoDialog.h"

#include "eng/ui/Button.h"
#include "ui/dialog/PickerButtons.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

NationInfoDialog* NationInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<NationInfoDialog>(playerNationID);
}

bool NationInfoDialog::init(int nationID) {
    std::vector<Nation::Nation*> list;
    createListFull(&list, nationID, true);
    if (!NationDialog::init(list)) return false;
    // Has to be set before load(), because addRecord() passes it to each row as the viewing
    // nation.
    playerNationID = nationID;
    noButton = PickerButtons::wireClose(this, "nation list");
    okButton = findLayoutNode<eng::Button>(getDialog(), "ButtonOK");
    load();
    // The browse list has nothing to confirm.
    if (okButton) okButton->setVisible(false);
    scheduleFill();
    return true;
}

}  // namespace Zandrel::Vantora
