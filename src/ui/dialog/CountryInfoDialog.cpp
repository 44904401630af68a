/*
 * Runs the province list through its start-up in one init: collect provinces and owners, set up
 * the base list, wire the close button, load the first rows, then schedule the rest.
 */
#include "ui/dialog/CountryInfoDialog.h"

#include "ui/dialog/PickerButtons.h"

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
    noButton = PickerButtons::wireClose(this, "province list");
    load();
    scheduleFill();
    return true;
}

}  // namespace Zandrel::Vantora
