#include "ui/dialog/CastleInfoDialog.h"

#include "eng/ui/Button.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

CastleInfoDialog* CastleInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<CastleInfoDialog>(playerNationID);
}

bool CastleInfoDialog::init(int nationID) {
    std::vector<Castle::Castle*> list;
    createListFull(&list);
    if (!CastleDialog::init(list)) return false;
    playerNationID = nationID;
    noButton = requireLayoutNode<eng::Button>(getDialog(), "ButtonNO", "castle list");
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
