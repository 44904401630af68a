#include "ui/dialog/FactionInfoDialog.h"

#include "eng/ui/Button.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

FactionInfoDialog* FactionInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<FactionInfoDialog>(playerNationID);
}

bool FactionInfoDialog::init(int nationID) {
    std::vector<Faction::Faction*> list;
    createListFull(&list);
    if (!FactionDialog::init(list)) return false;
    playerNationID = nationID;
    noButton = requireLayoutNode<eng::Button>(getDialog(), "ButtonNO", "faction list");
    touch(
        noButton,
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) close();
        },
        SE_CANCEL);
    load();
    scheduleFill();
    return true;
}

}  // namespace Zandrel::Vantora
