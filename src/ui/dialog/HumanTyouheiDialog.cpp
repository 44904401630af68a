/*
 * Lets the player set a number of soldiers for each officer and shows the resulting total and
 * cost. init pairs each officer with a slot of the layout and a plate that holds his number. The
 * four step buttons of a plate lead to step, which clamps the number, sets the plate's button
 * state and calls updateTotal. The total and the list handed to the caller are both read from the
 * plates, so no second copy of the numbers has to be kept in step.
 */
#include "ui/dialog/HumanTyouheiDialog.h"

#include <string>

#include "command/Tyouhei.h"
#include "eng/ui/Button.h"
#include "eng/ui/ListView.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/PickerButtons.h"
#include "ui/dialog/StatePlate.h"
#include "ui/dialog/TyouheiPlate.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"
#include "world/DatabasePipe.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora {
namespace {
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr const char* kWhat = "conscription dialog";

// Slot names count from 1: index 3 gives "Human3".
std::string slotName(int index) {
    return Util::Utility::format("Human%d", index);
}
}  // namespace

HumanTyouheiDialog* HumanTyouheiDialog::create(int playerNationID,
                                               const std::vector<Human::Human*>& officers,
                                               int limit) {
    return eng::createAutoreleased<HumanTyouheiDialog>(playerNationID, officers, limit);
}

bool HumanTyouheiDialog::init(int nationID, const std::vector<Human::Human*>& officers, int limit) {
    if (!ObjectBase::init()) return false;
    playerNationID = nationID;
    upperLimit = limit;
    layout = Util::WidgetUtility::loadUI(Resource::kLayoutTyouheiDialog);
    if (!layout) return false;
    addChild(layout);
    panel = requireLayoutNode<eng::Node>(getDialog(), "TyouheiPanel", kWhat);
    // Failing here lets slotFor and updateTotal use panel and okButton without a null check.
    if (!panel || !PickerButtons::wire(this, &okButton, &noButton, kWhat)) return false;
    okButton->setEnabled(false);

    // Every officer gets a slot; the file's slots beyond them go, so no
    // empty row shows.
    const int count = static_cast<int>(officers.size());
    if (auto* list = dynamic_cast<eng::ListView*>(panel)) {
        // Runs from the end because removing an item shifts those after it. With 8 slots and 5
        // officers it removes the items 7, 6 and 5.
        for (int i = static_cast<int>(list->getItemCount()) - 1; i >= count; --i)
            list->removeItem(static_cast<std::size_t>(i));
    }
    // i counts slots from 1 while officers is indexed from 0, hence the i - 1.
    for (int i = 1; i <= count; ++i) {
        eng::Node* slot = slotFor(i);
        Object::TyouheiPlate* plate =
            slot ? Object::TyouheiPlate::create(officers[static_cast<std::size_t>(i - 1)], slot)
                 : nullptr;
        // An officer without a slot or plate is left out, so tyouheiPlates can be shorter than
        // officers; a position in it is no index into officers.
        if (!plate) continue;
        // The casts rely on each callback passing the plate itself as row. The step sizes are read
        // through this at the touch, not fixed when the callback is set.
        plate->setPlusCallback(
            [this](eng::Node* row) { step(static_cast<Object::TyouheiPlate*>(row), smallStep); });
        plate->setPlusPlusCallback(
            [this](eng::Node* row) { step(static_cast<Object::TyouheiPlate*>(row), largeStep); });
        plate->setMinusCallback(
            [this](eng::Node* row) { step(static_cast<Object::TyouheiPlate*>(row), -smallStep); });
        plate->setMinusMinusCallback(
            [this](eng::Node* row) { step(static_cast<Object::TyouheiPlate*>(row), -largeStep); });
        addChild(plate);
        tyouheiPlates.emplace_back(plate);
    }

    // The state plate is optional: the dialog opens without it, so every later use checks for
    // null.
    statePlate = Object::StatePlate::create(layout);
    if (statePlate) {
        addChild(statePlate);
        statePlate->setPlateType(Object::StatusPlateType::TYOUHEI);
        statePlate->setVisible(true);
        // The point field carries the conscription limit in this dialog, not the nation's points.
        statePlate->setPoint(upperLimit, kWhite);
        statePlate->setMoney(0, kWhite);
        statePlate->setCount(0, kWhite);
    }
    return true;
}

// Searches the panel's children, then the list's items, and makes a new slot only when the panel
// is a list view. Null means that the officer gets no row.
eng::Node* HumanTyouheiDialog::slotFor(int index) {
    const std::string name = slotName(index);
    if (eng::Node* slot = panel->getChildByName(name)) return slot;
    auto* list = dynamic_cast<eng::ListView*>(panel);
    if (!list) return nullptr;
    for (eng::Node* item : list->getItems())
        if (item->getName() == name) return item;
    // More officers than the file has slots: a fresh copy of the first.
    eng::RefPtr<eng::Node> copy(Util::WidgetUtility::loadUI(Resource::kLayoutTyouheiDialog));
    eng::Node* first = findLayoutNode<eng::Node>(copy.get(), "Panel/Dialog/TyouheiPanel/Human1");
    if (!first) return nullptr;
    // Removing the node from its parent gives up the parent's reference; keep holds the node until
    // the list has taken it.
    eng::RefPtr<eng::Node> keep(first);
    first->removeFromParentAndCleanup(false);
    // Renamed before it joins the list, so that a later search by name finds this slot and there
    // is no second "Human1".
    first->setName(name);
    list->pushBackCustomItem(first);
    return first;
}

// Keeps the number between 0 and maxPerOfficer. At 480 a step of +50 gives 530 and is stored as
// 500; at 30 a step of -50 gives -20 and is stored as 0.
void HumanTyouheiDialog::step(Object::TyouheiPlate* plate, int delta) {
    if (!plate) return;
    const int result = plate->getNumber() + delta;
    if (delta > 0) {
        // Reaching the maximum exactly also counts, so 499 + 1 already switches the buttons to
        // their state for the maximum.
        if (result >= maxPerOfficer) {
            plate->setNumber(maxPerOfficer);
            plate->updateButtonMax();
        } else {
            plate->setNumber(result);
            plate->updateButtonNormal();
        }
    } else if (result <= 0) {
        plate->setNumber(0);
        plate->updateButtonMin();
    } else {
        plate->setNumber(result);
        plate->updateButtonNormal();
    }
    updateTotal();
}

void HumanTyouheiDialog::updateTotal() {
    Scene::SceneBase* current = Scene::SceneBase::getCurrentLayer();
    Nation::NationDatabase* nations =
        current && current->getPipe() ? current->getPipe()->getNationDatabase() : nullptr;
    Nation::Nation* nation = nations ? nations->getNationByID(playerNationID) : nullptr;
    int total = 0;
    for (const auto& plate : tyouheiPlates)
        total += plate->createTyouheiInfo().count;
    const int cost = Command::Tyouhei::calcCost(total);
    // Without a nation the cost is red whatever its amount.
    const eng::Color4B costColour = nation && nation->getMoney() >= cost ? kWhite : kRed;
    if (total > 0) {
        if (statePlate) statePlate->setMoney(cost, costColour);
        okButton->setEnabled(true);
    } else {
        // White is set directly here, because costColour would be red for a missing nation even
        // though nothing is to be paid.
        if (statePlate) statePlate->setMoney(0, kWhite);
        okButton->setEnabled(false);
    }
    if (statePlate) {
        statePlate->setCount(total, kWhite);
        // The limit stays white even when the total exceeds it.
        statePlate->setPoint(upperLimit, kWhite);
    }
}

// Old contents of the list are dropped first; a null list is ignored.
void HumanTyouheiDialog::getSelectHumanList(std::vector<Human::Tyouhei>* list) const {
    if (!list) return;
    list->clear();
    for (const auto& plate : tyouheiPlates)
        list->push_back(plate->createTyouheiInfo());
}

}  // namespace Zandrel::Vantora
