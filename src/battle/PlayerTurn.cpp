/*
 * Lets a person play one side of a battle through touch handlers, while the phase methods called
 * by execute() only prepare the turn and watch for its end. phaseInitPut wires the handlers, and
 * touches then place officers until finishPlacement closes that phase. In a later turn the first
 * touch on an own panel stores the actor in the shared battle menu and marks cells, and a touch on
 * a marked cell stores the target and opens the menu. Actions change the end states of cells, and
 * phaseWait polls these to finish the turn.
 */
#include "battle/PlayerTurn.h"

#include <algorithm>
#include <string>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/BattleMenu.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitInfo.h"
#include "eng/core/Ref.h"
#include "eng/ui/Button.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/ZDSound.h"
#include "ui/framework/GuideBook.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/SceneBase.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Battle {

namespace {

// Above this defender's loss rate the second battle theme starts.
constexpr float kSecondThemeLossRate = 65.f;
// From this defender's loss rate on the attacker may choose the castle.
constexpr float kCastleModeLossRate = 65.f;

// The callbacks deliver a view, not its cell, so the cell is found by comparing addresses with
// both of its views. A view of no cell gives null, which the handlers ignore.
UnitAttribute* cellOf(const std::vector<UnitAttribute*>& cells, const void* view) {
    for (UnitAttribute* cell : cells) {
        if (cell->getUnit() == view || cell->getInfo() == view) return cell;
    }
    return nullptr;
}

}  // namespace

PlayerTurn* PlayerTurn::create() {
    return eng::createAutoreleased<PlayerTurn>();
}

bool PlayerTurn::init() {
    return Turn::init();
}

bool PlayerTurn::mayAct() const {
    BattleDialog* dialog = getBattleDialog();
    return dialog && dialog->isLiveTurn(this);
}

void PlayerTurn::setPutMessage(Human::Human* human) {
    if (!human) return;
    std::vector<std::string> equipment;
    Lib::LangUtil::getStringArray(&equipment, "Equipment");
    const auto kind = static_cast<std::size_t>(human->getEquipment());
    // A kind beyond the string list gives an empty name instead of reading past its end.
    const std::string equipmentName = kind < equipment.size() ? equipment[kind] : std::string();
    setMessage(Util::Utility::format(Lib::LangUtil::getString("BattlePutMessage"), human->getName(),
                                     static_cast<int>(human->getNowPower()),
                                     static_cast<int>(human->getNowIntellect()),
                                     human->getMilitaryPower(), equipmentName));
}

void PlayerTurn::phaseInitPut() {
    BattleDialog* dialog = getBattleDialog();
    const std::vector<Human::Human*>& officers = getSideHumans();
    if (!officers.empty()) setPutMessage(officers.front());
    for (UnitAttribute* cell : unitAttributes) {
        cell->setInfo(nullptr);
        cell->getUnit()->showSelectable();
        cell->getUnit()->setTouchCallback(
            [this](Unit* unit) { onPlace(cellOf(unitAttributes, unit)); });
        // The own castle cell gets no panel handler, so it cannot be chosen as an actor or as a
        // place to move to.
        if (!cell->isCastle()) {
            cell->getInfo()->setTouchCallback(
                [this](UnitInfo* info) { onOwnPanel(cellOf(unitAttributes, info)); });
        }
    }
    for (UnitAttribute* cell : targetUnitAttributes) {
        cell->getInfo()->setTouchCallback(
            [this](UnitInfo* info) { onEnemyPanel(cellOf(targetUnitAttributes, info)); });
    }
    if (dialog) {
        // Buttons report several touch stages; this adapter runs the action on the last one, once
        // per press.
        auto onEnded = [](auto action) {
            return [action](eng::Ref*, eng::TouchEventType type) {
                if (type == eng::TouchEventType::Ended) action();
            };
        };
        ObjectBase::touch(dialog->getShinanshoButton(),
                          onEnded([dialog]() { Scene::openGuideBook(dialog->getSceneLayer()); }),
                          SE_DECIDE);
        ObjectBase::touch(dialog->getAllWaitButton(), onEnded([this]() { onAllWait(); }),
                          SE_DECIDE);
        ObjectBase::touch(dialog->getAwayButton(), onEnded([this]() { onAway(); }), SE_DECIDE);
        // Wiring enables a button's touch; until the first turn start the
        // two side buttons stay disabled.
        dialog->enableSideButtons(false);
    }
    phase = TURN_PHASE_PUT;
    // With nobody to place, onPlace would refuse each touch and the side would stay in
    // TURN_PHASE_PUT for good.
    if (officers.empty()) finishPlacement();
}

void PlayerTurn::onPlace(UnitAttribute* cell) {
    BattleDialog* dialog = getBattleDialog();
    // Tests the current turn and the phase itself instead of using mayAct, and ignores a cell that
    // is already taken.
    if (!cell || !dialog || dialog->getCurrentTurn() != this || phase != TURN_PHASE_PUT ||
        battleEnded || cell->getHuman()) {
        return;
    }
    const std::vector<Human::Human*>& officers = getSideHumans();
    // placeCount is the index of the officer to place next. With three officers it runs from 0 to
    // 3, and the third placement ends the phase.
    if (static_cast<std::size_t>(placeCount) >= officers.size()) return;
    cell->setInfo(officers[static_cast<std::size_t>(placeCount)]);
    cell->getUnit()->hiddenSelectable();
    ++placeCount;
    // More officers than cells: those left over stay off the field.
    const bool cellLeft = std::any_of(unitAttributes.begin(), unitAttributes.end(),
                                      [](UnitAttribute* c) { return !c->getHuman(); });
    if (static_cast<std::size_t>(placeCount) < officers.size() && cellLeft) {
        setPutMessage(officers[static_cast<std::size_t>(placeCount)]);
        return;
    }
    finishPlacement();
}

void PlayerTurn::finishPlacement() {
    for (UnitAttribute* cell : unitAttributes) {
        if (!cell->getHuman()) cell->getUnit()->hiddenSelectable();
    }
    // Closes gaps in front of the placed officers, so the final cells can differ from the touched
    // ones.
    adjust();
    phase = TURN_PHASE_END;
}

void PlayerTurn::phaseInit() {
    setTurnStartMessage();
    initUnit();
    BattleDialog* dialog = getBattleDialog();
    if (dialog) {
        dialog->enableSideButtons(true);
        // The flag in the dialog keeps the theme from starting over in each later turn. A rate of
        // exactly 65 does not start it, though it already opens the castle as a target.
        if (dialog->getDefenseLossRate() > kSecondThemeLossRate && !dialog->isChangeBGM()) {
            Util::ZDSound::getInstance()->playBackgroundMusic(Resource::kMusicBattle2, true);
            dialog->setChangeBGM(true);
        }
    }
    executeCastleAttack();
    phase = TURN_PHASE_WAIT;
}

void PlayerTurn::phaseWait() {
    // Empty cells and confused officers count as done, so a side whose officers are all confused
    // ends its turn without a touch.
    const bool done = std::all_of(
        unitAttributes.begin(), unitAttributes.end(),
        [](UnitAttribute* c) { return !c->getHuman() || c->isEnd() || c->isConfusion(); });
    if (!done) return;
    closeMenu();
    phase = TURN_PHASE_END;
}

void PlayerTurn::phaseEnd() {
    phase = TURN_PHASE_INIT;
}

void PlayerTurn::closeMenu() {
    BattleDialog* dialog = getBattleDialog();
    BattleMenu* menu = dialog ? dialog->getBattleMenu() : nullptr;
    // The menu is shared by the battle, so it is closed only while it still belongs to this side.
    if (menu && menu->getTurn() == this) menu->close();
}

void PlayerTurn::openMenu(UnitAttribute* target) {
    BattleMenu* menu = getBattleDialog()->getBattleMenu();
    // Target and side go in before updateButtonState, which works from the stored values. The
    // actor was stored earlier by onOwnPanel.
    menu->setTargetUnitAttribute(target);
    menu->setTurn(this);
    menu->updateButtonState();
    menu->setVisible(true);
}

void PlayerTurn::onOwnPanel(UnitAttribute* cell) {
    if (!cell || !mayAct() || cell->isEnd() || cell->isConfusion() || !cell->getHuman()) return;
    // A marked panel means that an actor has already been chosen, so this touch names the target.
    // Without a mark it chooses the actor, which makes the marks the state of the two-step choice.
    if (cell->getInfo()->isAttackableVisible()) {
        openMenu(cell);
    } else {
        BattleMenu* menu = getBattleDialog()->getBattleMenu();
        menu->setUnitAttribute(cell);
        menu->setTurn(this);
        clearAttackable(false);
        enableAttackable(cell);
    }
    cell->getInfo()->setAttackableVisible(true);
}

void PlayerTurn::onEnemyPanel(UnitAttribute* cell) {
    // Unlike onOwnPanel this does not ask for an officer, so a castle cell without one can still
    // be a target.
    if (!cell || !mayAct() || cell->isEnd() || cell->isConfusion()) return;
    if (cell->getInfo()->isAttackableVisible()) openMenu(cell);
}

void PlayerTurn::enableAttackable(UnitAttribute* actor) {
    BattleDialog* dialog = getBattleDialog();
    // Marks left from an earlier actor would otherwise stay touchable although they are out of
    // this one's reach.
    for (UnitAttribute* cell : targetUnitAttributes)
        cell->getInfo()->setAttackableVisible(false);
    std::vector<int> reach;
    getAttackableList(&reach, actor->getUnit());
    const bool castleOpen =
        turnType == TURN_ATTACK && dialog && dialog->getDefenseLossRate() >= kCastleModeLossRate;
    for (UnitAttribute* cell : targetUnitAttributes) {
        if (cell->isConfusion() || cell->isEnd()) continue;
        const bool inReach = std::find(reach.begin(), reach.end(), cell->getIndex()) != reach.end();
        // From a defender's loss of 65 on, the castle is open to an attacker at any distance.
        if (inReach || (castleOpen && cell->isCastle()))
            cell->getInfo()->setAttackableVisible(true);
    }
    for (UnitAttribute* cell : unitAttributes) {
        if (cell->isCastle() || cell->isConfusion() || cell->isEnd()) continue;
        cell->getInfo()->setAttackableVisible(true);
    }
}

void PlayerTurn::onAllWait() {
    if (!mayAct()) return;
    for (UnitAttribute* cell : unitAttributes) {
        // Confused officers are left alone, as phaseWait counts them as done anyway; its next call
        // then ends the turn.
        if (cell->getHuman() && !cell->isConfusion()) cell->setEndState(true);
    }
    clearAttackable(true);
    closeMenu();
}

void PlayerTurn::onAway() {
    BattleDialog* dialog = getBattleDialog();
    if (!mayAct() || !dialog->getSceneLayer()) return;
    MessageDialog* box = MessageDialog::create(Lib::LangUtil::getString("BattleAwayConfirm"),
                                               MessageDialog::TYPE_YES_NO);
    if (!box) return;
    // The box may outlive this turn object's place in the battle, so the callback holds a
    // reference that keeps the object alive until the box lets go of it.
    eng::RefPtr<PlayerTurn> self(this);
    box->setTouchCallback([self](MessageDialog::State state) {
        if (state == MessageDialog::STATE_YES) self->executeAway();
    });
    dialog->getSceneLayer()->addChild(box);
}

void PlayerTurn::executeAway() {
    // The box may have stood open while the turn or the battle moved on.
    if (!mayAct()) return;
    closeMenu();
    BattleDialog* dialog = getBattleDialog();
    // A retreating defender resettles his officers here, while an attacker's retreat is handled by
    // the dialog.
    if (turnType == TURN_DEFENSE) {
        executeRoutProcess();
        away();
        dialog->clearDefender();
    } else {
        dialog->executeAttackerRoutEndProcess();
    }
}

}  // namespace Zandrel::Vantora::Battle
