/*
 * Gathers the officers with createListFull, builds the first rows at once and leaves the others to
 * the repeating fill, while a touch on a row hands its record to the detail dialog.
 */
#include "ui/dialog/HumanInfoDialog.h"

#include "eng/ui/Button.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/HumanDetailDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/Human.h"

namespace Zandrel::Vantora {

HumanInfoDialog* HumanInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<HumanInfoDialog>(playerNationID);
}

bool HumanInfoDialog::init(int nationID) {
    std::vector<Human::Human*> list;
    createListFull(&list);
    if (!HumanDialog::init(list)) return false;
    playerNationID = nationID;
    noButton = requireLayoutNode<eng::Button>(getDialog(), "ButtonNO", "officer list");
    // This list's close button is silent.
    Util::WidgetUtility::addTouchUIEvent(noButton, [this](eng::Ref*, eng::TouchEventType type) {
        if (type == eng::TouchEventType::Ended) close();
    });
    // These calls run before the fill is scheduled, so the list already has rows when it first
    // appears.
    for (int i = 0; i < kLoadsAtOpen; ++i)
        load();
    scheduleFill();
    return true;
}

// The cast gives null for a record that is not a Human.
void HumanInfoDialog::onTouchPlate(Object::DialogPlateBase*, VantoraData* record) {
    HumanDetailDialog::openOnLayer(dynamic_cast<Human::Human*>(record));
}

}  // namespace Zandrel::Vantora
