#include "ui/dialog/CountryInfoDialog.h"

#include "eng/ui/Button.h"
#include "ui/framework/NodeLookup.h"

namespace Zandrel::Vantora {

CountryInfoDialog* CountryInfoDialog::create(int playerNationID) {
    return eng::createAutoreleased<CountryInfoDialog>(playerNationID);
}

bool CountryInfoDialog::init(int nationID) {
    std::vector<Country::Country*> list;
    std::vector<std::string> owners;
    createListFull(&list, &owners);
    if (!CountryDialog::init(list, owners)) return false;
    playerNationID = nationID;
    noButton = requireLayoutNode<eng::Button>(getDialog(), "ButtonNO", "province list");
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
