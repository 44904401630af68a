/*
 * Lets the player mark one or several nations and confirm with OK. A touch changes the selection
 * in onTouchPlateBefore(), which also keeps OK enabled only while something is selected.
 */
#include "ui/dialog/NationSelectDialog.h"

#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "ui/dialog/PickerButtons.h"
#include "ui/framework/DialogPlateBase.h"

namespace Zandrel::Vantora {

NationSelectDialog* NationSelectDialog::create(int playerNationID, bool multiSelect) {
    return eng::createAutoreleased<NationSelectDialog>(playerNationID, multiSelect);
}

bool NationSelectDialog::init(int nationID, bool multi) {
    std::vector<Nation::Nation*> list;
    createListFull(&list, nationID, false);
    if (!NationDialog::init(list)) return false;
    playerNationID = nationID;
    if (!PickerButtons::wire(this, &okButton, &noButton, "nation picker")) return false;
    loadedCount = 0;
    load();
    // Nothing is selected yet, so OK starts disabled.
    okButton->setEnabled(false);
    scheduleFill();
    multiSelect = multi;
    return true;
}

void NationSelectDialog::onTouchPlateBefore(Object::DialogPlateBase* plate, VantoraData*) {
    if (!plate) return;
    // With single choice every mark is cleared before the toggle, so touching the chosen row again
    // leaves it chosen. With multiple choice the same touch takes the mark off.
    if (!multiSelect) clearSelectAll();
    plate->setSelect(!plate->isSelected());
    if (okButton) okButton->setEnabled(getSelectedCount() > 0);
}

// Empty because the selection is already done and a touch alone must not confirm it.
void NationSelectDialog::onTouchPlate(Object::DialogPlateBase*, VantoraData*) {}

void NationSelectDialog::getSelectNationList(std::vector<Nation::Nation*>* list) const {
    if (!list) return;
    list->clear();
    for (std::size_t i = 0; i < plates.size() && i < nations.size(); ++i)
        if (plates[i]->isSelected()) list->push_back(nations[i]);
}

}  // namespace Zandrel::Vantora
