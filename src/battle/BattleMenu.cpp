/*
 * Turns a press on a battle menu button into an action between an acting cell and a target cell.
 * updateButtonState decides which actions the pair allows, and onButton checks the press again
 * before it calls the matching handler. The handlers wrap the execute methods, which change
 * officers, castle and cells, and add the message, the pop-up number, the end test and the closing
 * of the menu. The execute methods work from their arguments alone and need neither the selected
 * pair nor the turn.
 */
#include "battle/BattleMenu.h"

#include <string>

#include "battle/BattleDialog.h"

#include "battle/Turn.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "eng/ui/Button.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Battle {

namespace {

// From this defender's loss rate on the castle itself can be attacked.
constexpr float kCastleModeLossRate = 65.f;

// A castle assault or a siege never leaves its officer below this spirit.
constexpr int kSpiritFloor = 10;

// The number is drawn by the dialog, which is found as the cell's parent; a cell attached
// elsewhere shows nothing.
void popUp(UnitAttribute* cell, int value) {
    if (auto* dialog = dynamic_cast<BattleDialog*>(cell->getParent())) {
        dialog->showUnitEffect(cell, value);
    }
}

std::string nameOf(UnitAttribute* cell) {
    Human::Human* human = cell ? cell->getHuman() : nullptr;
    return human ? human->getName() : std::string();
}

}  // namespace

BattleMenu* BattleMenu::create(eng::Node* node) {
    return eng::createAutoreleased<BattleMenu>(node);
}

bool BattleMenu::init(eng::Node* node) {
    if (!BattleObjectBase::init()) return false;
    layout = battleNode<eng::Node>(node, "Panel/BattleMenu");
    if (!layout) return false;
    for (int n = 1; n <= kButtonCount; ++n) {
        buttons[n - 1] =
            battleNode<eng::Button>(node, "Panel/BattleMenu/Panel/Button" + std::to_string(n));
        if (!buttons[n - 1]) return false;
        // The buttons belong to the layout and get their handlers once, here. They stay connected
        // between battles, so onButton has to cope with presses when no pair is chosen.
        ObjectBase::touch(
            buttons[n - 1],
            [this, n](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended) onButton(n);
            },
            SE_DECIDE);
    }
    return true;
}

void BattleMenu::setVisible(bool visible) {
    BattleObjectBase::setVisible(visible);
    if (layout) layout->setVisible(visible);
}

eng::Button* BattleMenu::getButton(int n) const {
    return n >= 1 && n <= kButtonCount ? buttons[n - 1] : nullptr;
}

// Null until the dialog has added the menu as its child, which happens after init.
BattleDialog* BattleMenu::getBattleDialog() const {
    return dynamic_cast<BattleDialog*>(getParent());
}

// Starts with every action off and then enables what the pair allows. A cell of the same nation
// allows only a change of position; an enemy allows attack and trick, plus assault if the actor
// stands in the front.
void BattleMenu::updateButtonState() {
    for (int n = BUTTON_ATTACK; n <= BUTTON_CHANGE_POSITION; ++n)
        getButton(n)->setEnabled(false);
    getButton(BUTTON_CLOSE)->setEnabled(true);
    if (!unitAttribute || !targetUnitAttribute || unitAttribute == targetUnitAttribute) return;
    if (unitAttribute->getNationID() == targetUnitAttribute->getNationID()) {
        getButton(BUTTON_CHANGE_POSITION)->setEnabled(true);
        return;
    }
    getButton(BUTTON_ATTACK)->setEnabled(true);
    Human::Human* actor = unitAttribute->getHuman();
    if (actor && unitAttribute->getUnit()->getHumanPosition() == POSITION_FRONT) {
        getButton(BUTTON_ASSAULT)->setEnabled(true);
    }
    BattleDialog* dialog = getBattleDialog();
    // Against the castle, once the defender's loss reaches the limit, castle assault and siege
    // replace the other actions. With 2000 defenders at the start, 800 left is a loss of 60 and
    // changes nothing; 600 left is 70 and opens the castle.
    if (targetUnitAttribute->getUnit()->isCastleMode() && turn &&
        turn->getTurnType() == Turn::TURN_ATTACK && dialog &&
        dialog->getDefenseLossRate() >= kCastleModeLossRate) {
        getButton(BUTTON_ATTACK)->setEnabled(false);
        getButton(BUTTON_ASSAULT)->setEnabled(false);
        getButton(BUTTON_CASTLE_ASSAULT)->setEnabled(true);
        getButton(BUTTON_SIEGE)->setEnabled(true);
        if (!Castle::CastleUtil::isPossibleCastleAsult(actor)) {
            getButton(BUTTON_CASTLE_ASSAULT)->setEnabled(false);
        }
        return;
    }
    getButton(BUTTON_TRICK)->setEnabled(true);
}

// Hides the menu and clears the marked cells but keeps the selected pair and the turn; only reset
// drops them.
void BattleMenu::close() {
    if (turn) turn->clearAttackable(true);
    setVisible(false);
}

// Does not go through close, because the dialog calls this after it has removed the turn.
void BattleMenu::reset() {
    setVisible(false);
    unitAttribute = nullptr;
    targetUnitAttribute = nullptr;
    turn = nullptr;
}

void BattleMenu::setMessage(const std::string& text) {
    if (BattleDialog* dialog = getBattleDialog()) dialog->setMessage(text);
}

// Needs a chosen pair, a live turn and an acting officer who has neither acted yet nor is
// confused. The target needs no officer, since it may be the castle.
bool BattleMenu::mayAct() const {
    BattleDialog* dialog = getBattleDialog();
    return dialog && turn && dialog->isLiveTurn(turn) && unitAttribute && targetUnitAttribute &&
           unitAttribute->getHuman() && !unitAttribute->isEnd() && !unitAttribute->isConfusion();
}

void BattleMenu::endTest() {
    if (turn && turn->isEndBattle()) turn->requestEndBattle();
}

void BattleMenu::onButton(int n) {
    if (n == BUTTON_CLOSE) {
        close();
        return;
    }
    // The button state is tested again here because it carries the rules that updateButtonState
    // worked out for this pair.
    if (!mayAct() || !getButton(n)->isEnabled()) return;
    switch (n) {
        case BUTTON_ATTACK:
            onAttack();
            break;
        case BUTTON_ASSAULT:
            onAssault();
            break;
        case BUTTON_CASTLE_ASSAULT:
            onCastleAssault();
            break;
        case BUTTON_SIEGE:
            onSiege();
            break;
        case BUTTON_TRICK:
            onTrick();
            break;
        case BUTTON_CHANGE_POSITION:
            onChangePosition();
            break;
        default:
            break;
    }
}

void BattleMenu::onAttack() {
    // The names are taken first: the closing-up moves officers.
    const std::string actorName = nameOf(unitAttribute);
    const std::string targetName = nameOf(targetUnitAttribute);
    if (BattleDialog* dialog = getBattleDialog()) dialog->setInfoMessage();
    // Damage comes first, as it may take an officer off the field, then adjust closes the gap. The
    // end test follows, when the losses and positions are final.
    const int damage = executeNormal(unitAttribute, targetUnitAttribute, turn->isJoinGunshi());
    turn->adjust();
    setMessage(Util::Utility::format(Lib::LangUtil::getString("BattleAttackMessage"), actorName,
                                     targetName, damage));
    popUp(targetUnitAttribute, damage);
    endTest();
    close();
}

void BattleMenu::onAssault() {
    const std::string actorName = nameOf(unitAttribute);
    const std::string targetName = nameOf(targetUnitAttribute);
    if (BattleDialog* dialog = getBattleDialog()) dialog->setInfoMessage();
    Human::Human* actor = unitAttribute->getHuman();
    // executeAssult returns only the target's damage, so the actor's own loss is taken as a
    // difference: 500 before and 420 after pops up as 80. The officer's pointer is fetched
    // beforehand because adjust may move him to another cell.
    const int before = actor->getMilitaryPower();
    const int damage = executeAssult(unitAttribute, targetUnitAttribute, turn->isJoinGunshi());
    turn->adjust();
    popUp(unitAttribute, before - actor->getMilitaryPower());
    popUp(targetUnitAttribute, damage);
    setMessage(Util::Utility::format(Lib::LangUtil::getString("BattleAttackMessage"), actorName,
                                     targetName, damage));
    endTest();
    close();
}

// No adjust is needed here or in onSiege: neither action takes an officer off the field.
void BattleMenu::onCastleAssault() {
    const std::string actorName = nameOf(unitAttribute);
    const int value = executeCastleAssult(unitAttribute, targetUnitAttribute);
    setMessage(Util::Utility::format(Lib::LangUtil::getString("BattleCastleAttackMessage"),
                                     actorName, value));
    popUp(targetUnitAttribute, value);
    endTest();
    close();
}

void BattleMenu::onSiege() {
    const std::string actorName = nameOf(unitAttribute);
    const int value = executeSiege(unitAttribute, targetUnitAttribute);
    setMessage(Util::Utility::format(Lib::LangUtil::getString("BattleCastleHouiMessage"), actorName,
                                     value));
    popUp(targetUnitAttribute, value);
    endTest();
    close();
}

void BattleMenu::onTrick() {
    const std::string actorName = nameOf(unitAttribute);
    const std::string targetName = nameOf(targetUnitAttribute);
    const bool ok = executeTrick(unitAttribute, targetUnitAttribute);
    setMessage(Util::Utility::format(
        Lib::LangUtil::getString(ok ? "BattleTrickSuccess" : "BattleTrickFailed"), actorName,
        targetName));
    // A trick costs no soldiers, so the menu closes without adjust or an end test.
    close();
}

void BattleMenu::onChangePosition() {
    turn->changeUnitPosition(unitAttribute, targetUnitAttribute);
    // Changing places uses up the action of both cells, not just that of the one that started it.
    unitAttribute->setEndState(true);
    targetUnitAttribute->setEndState(true);
    close();
}

// Returns 0 and changes nothing if either cell has no officer. The officers are held in local
// pointers because dieUnit may empty the cells, and both are tested for having no soldiers left.
int BattleMenu::executeNormal(UnitAttribute* actor, UnitAttribute* target, bool joinGunshi) {
    Human::Human* a = actor->getHuman();
    Human::Human* t = target->getHuman();
    if (!a || !t) return 0;
    const int damage = Human::HumanUtil::executeDamage(a, t, joinGunshi);
    Human::HumanUtil::useFightingSpirit(a, Human::HumanUtil::ATTACK_NORMAL);
    actor->getUnit()->updateInfo();
    target->getUnit()->updateInfo();
    actor->setEndState(true);
    if (a->getMilitaryPower() <= 0) actor->dieUnit();
    if (t->getMilitaryPower() <= 0) target->dieUnit();
    return damage;
}

int BattleMenu::executeAssult(UnitAttribute* actor, UnitAttribute* target, bool joinGunshi) {
    Human::Human* a = actor->getHuman();
    Human::Human* t = target->getHuman();
    if (!a || !t) return 0;
    const int damage = Human::HumanUtil::executeAssultDamage(a, t, joinGunshi);
    Human::HumanUtil::useFightingSpirit(a, Human::HumanUtil::ATTACK_ASSAULT);
    Human::HumanUtil::useFightingSpirit(t, Human::HumanUtil::ATTACK_NORMAL);
    actor->getUnit()->updateInfo();
    target->getUnit()->updateInfo();
    actor->setEndState(true);
    if (a->getMilitaryPower() <= 0) actor->dieUnit();
    if (t->getMilitaryPower() <= 0) target->dieUnit();
    // A target that still has soldiers is routed as well if the assault used up his spirit.
    if (t->getFightingSpirit() <= 0) {
        // Routed by lost spirit: he leaves the field with a little left.
        t->setFightingSpirit(kSpiritFloor);
        target->dieUnit();
    }
    return damage;
}

bool BattleMenu::executeTrick(UnitAttribute* actor, UnitAttribute* target) {
    Human::Human* a = actor->getHuman();
    Human::Human* t = target->getHuman();
    if (!a || !t) return false;
    const int actorIntellect = a->getNowIntellect();
    const int targetIntellect = t->getNowIntellect();
    // Set before the draw, so a failed trick also costs the actor his action.
    actor->setEndState(true);
    // Results up to 14 succeed. A cleverer actor draws with the bound 15, everyone else with 100,
    // so equal intellect, such as 80 against 80, takes the harder draw.
    const int r = Util::Utility::random(actorIntellect > targetIntellect ? 15 : 100);
    if (r > 14) return false;
    target->getUnit()->setEffectTrick(true);
    target->getUnit()->updateInfo();
    target->setConfusionState(true);
    return true;
}

int BattleMenu::executeCastleAssult(UnitAttribute* actor, UnitAttribute* castleCell) {
    Human::Human* a = actor->getHuman();
    if (!a) return 0;
    const int value =
        Castle::CastleUtil::executeCastleAssultValue(a, castleCell->getUnit()->getCastle());
    Human::HumanUtil::useFightingSpirit(a, Human::HumanUtil::ATTACK_CASTLE_ASSAULT);
    // Only a spirit below 1 is lifted, and then to 10; a remaining spirit of 4 stays 4.
    if (a->getFightingSpirit() < 1) a->setFightingSpirit(kSpiritFloor);
    actor->getUnit()->updateInfo();
    castleCell->getUnit()->updateInfo();
    castleCell->getUnit()->enableFire();
    actor->setEndState(true);
    return value;
}

// Works like executeCastleAssult with its own castle value and spirit cost, but does not set the
// castle on fire.
int BattleMenu::executeSiege(UnitAttribute* actor, UnitAttribute* castleCell) {
    Human::Human* a = actor->getHuman();
    if (!a) return 0;
    const int value = Castle::CastleUtil::executeSiege(a, castleCell->getUnit()->getCastle());
    Human::HumanUtil::useFightingSpirit(a, Human::HumanUtil::ATTACK_SIEGE);
    if (a->getFightingSpirit() < 1) a->setFightingSpirit(kSpiritFloor);
    actor->getUnit()->updateInfo();
    castleCell->getUnit()->updateInfo();
    actor->setEndState(true);
    return value;
}

// The castle strikes every given cell that holds an officer, each with its own random loss. An
// officer with 40 soldiers and a loss of 55 would end at -15, so he is set to 0 and removed; the
// pop-up still shows 55.
void BattleMenu::executeCastleAttack(const std::vector<UnitAttribute*>& cells, bool hidden) {
    for (UnitAttribute* cell : cells) {
        Human::Human* human = cell->getHuman();
        if (!human) continue;
        const int loss = static_cast<int>(Util::Utility::random(11) + 50.0);
        const int left = human->getMilitaryPower() - loss;
        if (left > 0) {
            human->setMilitaryPower(left);
        } else {
            human->setMilitaryPower(0);
            cell->dieUnit();
        }
        if (!hidden) popUp(cell, loss);
    }
}

}  // namespace Zandrel::Vantora::Battle
