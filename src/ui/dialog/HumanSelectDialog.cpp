/*
 * Turns the officer list into a picker. The selection lives in the row plates: a touch toggles a
 * plate, then counts the selected rows again and derives the totals, their colours and the OK
 * button from that count. The caller reads the choice back through getSelectHumanList, which pairs
 * plates with officers by index.
 */
#include "ui/dialog/HumanSelectDialog.h"

#include "eng/ui/Button.h"
#include "ui/dialog/PickerButtons.h"
#include "ui/dialog/StatePlate.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {
namespace {
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
}  // namespace

HumanSelectDialog* HumanSelectDialog::create(int playerNationID,
                                             const std::vector<Human::Human*>& officers,
                                             Object::HumanInfoPlate::PlateInfoType type,
                                             bool multiSelect) {
    return eng::createAutoreleased<HumanSelectDialog>(playerNationID, officers, type, multiSelect);
}

bool HumanSelectDialog::init(int nationID, const std::vector<Human::Human*>& officers,
                             Object::HumanInfoPlate::PlateInfoType type, bool multi) {
    // The rows' columns are kept here until the rows are built.
    plateInfoType = type == Object::HumanInfoPlate::TYPE_A ? Object::HumanInfoPlate::TYPE_A
                                                           : Object::HumanInfoPlate::TYPE_B;
    if (!HumanDialog::init(officers)) return false;
    playerNationID = nationID;
    // Both stay 0 until the caller sets them after create, so the totals can only be nonzero from
    // then on.
    basePoint = 0;
    baseMoney = 0;
    if (!PickerButtons::wire(this, &okButton, &noButton, "officer picker")) return false;
    okButton->setVisible(true);
    for (int i = 0; i < kLoadsAtOpen; ++i)
        load();
    scheduleFill();
    multiSelect = multi;
    setVisibleStatePlate(true);
    if (statePlate) {
        statePlate->setMoney(0, kWhite);
        statePlate->setPoint(0, kWhite);
        statePlate->setCount(0, kWhite);
    }
    // No row is selected yet; onTouchPlateBefore enables the button later.
    okButton->setEnabled(false);
    return true;
}

void HumanSelectDialog::onTouchPlateBefore(Object::DialogPlateBase* plate, VantoraData*) {
    if (!plate) return;
    // With single choice the old selection is dropped before the toggle, so touching the selected
    // row again leaves it selected instead of emptying the choice.
    if (!multiSelect) clearSelectAll();
    plate->setSelect(!plate->isSelected());
    const int count = getSelectedCount();
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    Nation::NationDatabase* nations =
        current && current->getPipe() ? current->getPipe()->getNationDatabase() : nullptr;
    Nation::Nation* nation = nations ? nations->getNationByID(playerNationID) : nullptr;
    // Without a nation both funds count as 0, so a total above 0 turns red, and a point total
    // above 0 also disables OK.
    const int money = nation ? nation->getMoney() : 0;
    const int point = nation ? nation->getPoint() : 0;
    const int moneyTotal = getBaseMoney() * count;
    const int pointTotal = getBasePoint() * count;
    // With a base point of 10 and three rows the total is 30: at 25 points OK is disabled and the
    // total is red, at exactly 30 it is enabled and white.
    if (okButton) okButton->setEnabled(count >= 1 && point >= pointTotal);
    if (!statePlate) return;
    statePlate->setPoint(pointTotal, point < pointTotal ? kRed : kWhite);
    statePlate->setMoney(moneyTotal, money < moneyTotal ? kRed : kWhite);
    statePlate->setCount(count, kWhite);
}

// A picker's row never opens the officer's sheet.
void HumanSelectDialog::onTouchPlate(Object::DialogPlateBase*, VantoraData*) {}

void HumanSelectDialog::getSelectHumanList(std::vector<Human::Human*>* list) const {
    if (!list) return;
    list->clear();
    // Row i belongs to humans[i]. Rows arrive over time, so plates may be shorter than humans, and
    // an officer whose row is not built yet cannot be in the result.
    for (std::size_t i = 0; i < plates.size() && i < humans.size(); ++i)
        if (plates[i]->isSelected()) list->push_back(humans[i]);
}

}  // namespace Zandrel::Vantora
