/*
 * Pairs a cell's field icon with its info panel so that one call updates both, and holds the
 * cell's ended and confusion marks. The occupant is read from the unit, not stored a second time.
 * The battle screen is reached as the parent node.
 */
#include "battle/UnitAttribute.h"

#include "battle/BattleDialog.h"
#include "battle/Unit.h"
#include "battle/UnitInfo.h"
#include "world/Castle.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Battle {

UnitAttribute* UnitAttribute::create(Unit* unit, UnitInfo* info) {
    return eng::createAutoreleased<UnitAttribute>(unit, info);
}

bool UnitAttribute::init(Unit* icon, UnitInfo* panel) {
    if (!BattleObjectBase::init() || !icon || !panel) return false;
    unit = icon;
    info = panel;
    addChild(unit);
    addChild(info);
    endState = false;
    confusionState = false;
    return true;
}

int UnitAttribute::getIndex() const {
    return unit->getIndex();
}

Human::Human* UnitAttribute::getHuman() const {
    return unit ? unit->getHuman() : nullptr;
}

// An officer's master takes precedence over the castle's nation; an empty cell without a castle
// gives 0.
int UnitAttribute::getNationID() const {
    if (Human::Human* human = getHuman()) return human->getMasterID();
    Castle::Castle* castle = unit ? unit->getCastle() : nullptr;
    return castle ? castle->getNationID() : 0;
}

bool UnitAttribute::isCastle() const {
    return unit && unit->isCastleMode();
}

void UnitAttribute::setInfo(Human::Human* human) {
    unit->setInfo(human);
    info->setInfo(human);
}

void UnitAttribute::setEndState(bool state) {
    info->setEndIconVisible(state);
    endState = state;
}

void UnitAttribute::setConfusionState(bool state) {
    info->setConfusionIconVisible(state);
    confusionState = state;
}

BattleDialog* UnitAttribute::getBattleDialog() const {
    return dynamic_cast<BattleDialog*>(getParent());
}

// The officer is counted before setInfo clears him from the cell. A repeated call finds no officer
// and returns, so he is not counted twice; a castle cell is left untouched.
void UnitAttribute::dieUnit() {
    Human::Human* human = getHuman();
    if (isCastle() || !human) return;
    if (BattleDialog* dialog = getBattleDialog()) dialog->countRoutedOfficer(human);
    setInfo(nullptr);
    unit->setVisible(false);
    info->setVisible(false);
}

}  // namespace Zandrel::Vantora::Battle
