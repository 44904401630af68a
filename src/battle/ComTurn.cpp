/*
 * Plays one side of a battle without input, one phase step per call of the base's execute().
 * Placement is done in a single step; after that the waiting phase deals with at most one cell per
 * call, walking unitAttributes by currentUnitIndex until the index wraps and the turn ends. For an
 * officer who can act it picks the castle or an enemy officer and leaves the effect to
 * BattleMenu's static operations. The choice comes back as a message, and an empty one means that
 * nothing was done and the officer is not marked as finished.
 */
#include "battle/ComTurn.h"

#include <algorithm>
#include <vector>

#include "battle/BattleDialog.h"
#include "battle/BattleMenu.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "world/Human.h"

namespace Zandrel::Vantora::Battle {

namespace {

// The castle becomes the target from this defender's loss rate on.
constexpr float kCastleModeLossRate = 65.f;
// An assault needs more soldiers than this, in the front column.
constexpr int kAssaultSoldiers = 1000;
// ... and an own loss below this multiple of the enemy's.
constexpr float kAssaultLossFactor = 1.5f;

}  // namespace

ComTurn* ComTurn::create() {
    return eng::createAutoreleased<ComTurn>();
}

bool ComTurn::init() {
    if (!Turn::init()) return false;
    currentUnitIndex = 0;
    frameCounter = 0;
    actionWaitFrames = 0;
    return true;
}

void ComTurn::phaseInitPut() {
    BattleDialog* dialog = getBattleDialog();
    phase = TURN_PHASE_INIT;
    // Has to be set before phaseWait runs in a shown battle, since init leaves it at 0 and
    // phaseWait divides by it.
    actionWaitFrames = kActionWaitFrames;
    if (dialog) {
        // A copy: the battle screen's lists keep the order they came in.
        std::vector<Human::Human*> officers = getSideHumans();
        // Officers who compare equal keep their list order. The sorted rank then picks the cell:
        // the first attacker goes to cell 8 (row 1, column 2, the front) and the first defender to
        // cell 9 (row 1, column 3).
        std::stable_sort(officers.begin(), officers.end(),
                         Human::HumanUtil::compareEquipAndMilitaryPower);
        const int* order = turnType == TURN_ATTACK ? kPlaceOrderAttack : kPlaceOrderDefense;
        const std::vector<UnitAttribute*>& fields = dialog->getFields();
        const std::size_t count = std::min<std::size_t>(officers.size(), 8);
        for (std::size_t i = 0; i < count && !fields.empty(); ++i) {
            UnitAttribute* cell = fields[static_cast<std::size_t>(order[i])];
            cell->setInfo(officers[i]);
            cell->getUnit()->hiddenSelectable();
        }
    }
    for (UnitAttribute* cell : unitAttributes) {
        if (!cell->getHuman()) cell->getUnit()->hiddenSelectable();
    }
    // The phase is already TURN_PHASE_INIT, so once the ended flag is cleared this side goes
    // straight to phaseInit.
    turnEnd();
}

void ComTurn::phaseInit() {
    setTurnStartMessage();
    initUnit();
    if (BattleDialog* dialog = getBattleDialog()) dialog->enableSideButtons(false);
    executeCastleAttack();
    // Starting at 1, the first officer acts on the 64th waiting call; later ones start from 0 and
    // take 65.
    frameCounter = 1;
    phase = TURN_PHASE_WAIT;
}

void ComTurn::phaseWait() {
    if (unitAttributes.empty()) {
        phase = TURN_PHASE_END;
        return;
    }
    UnitAttribute* cell = unitAttributes[static_cast<std::size_t>(currentUnitIndex)];
    // Such a cell costs one call but no pause, because it is passed before the frame counter
    // moves.
    if (!cell->getHuman() || cell->isEnd() || cell->isConfusion()) {
        nextUnit();
        return;
    }
    if (!autoBattle) {
        frameCounter = (frameCounter + 1) % actionWaitFrames;
        if (frameCounter != 0) return;
    }
    BattleDialog* dialog = getBattleDialog();
    // With a defender's loss of 70 and an attacker's of 60 the castle is the target; with 75 on
    // the attacker's side the officers stay the target although the 65 is reached.
    const bool castleMode = turnType == TURN_ATTACK && dialog &&
                            dialog->getDefenseLossRate() >= kCastleModeLossRate &&
                            dialog->getAttackLossRate() < dialog->getDefenseLossRate();
    const std::string message = castleMode ? executeAttackCastle() : executeTarget();
    if (!message.empty()) {
        cell->setEndState(true);
        if (dialog) {
            dialog->setMessage(message);
            dialog->setInfoMessage();
        }
        nextUnit();
        frameCounter = 0;
    } else {
        nextUnit();
    }
}

void ComTurn::nextUnit() {
    // Tested after each cell, acted or skipped, so a blow that decides the battle is noticed
    // before the next officer's step.
    if (isEndBattle()) requestEndBattle();
    ++currentUnitIndex;
    if (currentUnitIndex >= static_cast<int>(unitAttributes.size())) {
        currentUnitIndex = 0;
        phase = TURN_PHASE_END;
    }
}

void ComTurn::phaseEnd() {
    phase = TURN_PHASE_INIT;
    // Takes back the end states at once, because the player's enableAttackable passes over enemy
    // cells that have ended and could not mark them otherwise. Officers without soldiers are
    // marked as ended again.
    initUnit();
}

void ComTurn::showEffect(UnitAttribute* cell, int value) const {
    if (autoBattle) return;
    if (BattleDialog* dialog = getBattleDialog()) dialog->showUnitEffect(cell, value);
}

std::string ComTurn::executeTarget() {
    UnitAttribute* actorCell = unitAttributes[static_cast<std::size_t>(currentUnitIndex)];
    Human::Human* actor = actorCell->getHuman();
    std::vector<int> reach;
    getAttackableList(&reach, actorCell->getUnit());
    std::vector<UnitAttribute*> candidates;
    for (UnitAttribute* cell : targetUnitAttributes) {
        Human::Human* enemy = cell->getHuman();
        // The castle has its own path in executeAttackCastle, and an officer without soldiers is
        // no target.
        if (cell->isCastle() || !enemy || enemy->getMilitaryPower() <= 0) continue;
        if (std::find(reach.begin(), reach.end(), cell->getIndex()) == reach.end()) continue;
        candidates.push_back(cell);
    }
    if (candidates.empty()) return {};

    const bool joinGunshi = isJoinGunshi();
    UnitAttribute* strongest = nullptr;
    int bestDamage = 0;
    for (UnitAttribute* cell : candidates) {
        const int damage = Human::HumanUtil::getDamage(actor, cell->getHuman(), joinGunshi);
        // The first candidate is taken even when its damage is 0, so strongest is never null
        // below; on equal damage the earlier cell stays.
        if (!strongest || damage > bestDamage) {
            strongest = cell;
            bestDamage = damage;
        }
    }
    UnitAttribute* dullest = nullptr;
    // Starting from the actor's own intellect lets only duller enemies qualify: an actor with 70
    // facing 70, 65 and 60 picks the 60, and facing 70 and 80 finds nobody.
    int lowest = actor->getNowIntellect();
    for (UnitAttribute* cell : candidates) {
        const int intellect = cell->getHuman()->getNowIntellect();
        if (intellect < lowest) {
            dullest = cell;
            lowest = intellect;
        }
    }

    const int r = Util::Utility::random(3);
    const std::string actorName = actor->getName();
    // A draw of 0 without a duller enemy falls through to the ordinary blow, so the officer still
    // acts.
    if (r == 0 && dullest) {
        const std::string targetName = dullest->getHuman()->getName();
        const bool ok = BattleMenu::executeTrick(actorCell, dullest);
        // An unseen battle formats no text; any non-empty message marks an
        // action taken.
        if (autoBattle) return "trick";
        return Util::Utility::format(
            Lib::LangUtil::getString(ok ? "BattleTrickSuccess" : "BattleTrickFailed"), actorName,
            targetName);
    }

    BattleDialog* dialog = getBattleDialog();
    const float ownLoss =
        turnType == TURN_ATTACK ? dialog->getAttackLossRate() : dialog->getDefenseLossRate();
    const float otherLoss =
        turnType == TURN_ATTACK ? dialog->getDefenseLossRate() : dialog->getAttackLossRate();
    const std::string targetName = strongest->getHuman()->getName();
    int damage = 0;
    // Exactly 1000 soldiers are not enough. With an enemy loss of 20 the own loss must be under
    // 30; while the enemy has lost nothing the test fails, so a battle opens with normal attacks.
    if (actorCell->getUnit()->getHumanPosition() == POSITION_FRONT &&
        actor->getMilitaryPower() > kAssaultSoldiers && ownLoss < otherLoss * kAssaultLossFactor) {
        // The assault returns the enemy's damage, so the actor's own loss is measured as the
        // difference in his soldiers.
        const int before = actor->getMilitaryPower();
        damage = BattleMenu::executeAssult(actorCell, strongest, joinGunshi);
        showEffect(actorCell, before - actor->getMilitaryPower());
    } else {
        damage = BattleMenu::executeNormal(actorCell, strongest, joinGunshi);
    }
    showEffect(strongest, damage);
    // Comes after both effects because it may move officers to other cells, while the effects
    // belong to the cells where the blow fell.
    adjust();
    if (autoBattle) return "attack";
    return Util::Utility::format(Lib::LangUtil::getString("BattleAttackMessage"), actorName,
                                 targetName, damage);
}

std::string ComTurn::executeAttackCastle() {
    UnitAttribute* actorCell = unitAttributes[static_cast<std::size_t>(currentUnitIndex)];
    Human::Human* actor = actorCell->getHuman();
    UnitAttribute* castleCell = nullptr;
    for (UnitAttribute* cell : targetUnitAttributes) {
        if (cell->isCastle()) {
            castleCell = cell;
            break;
        }
    }
    if (!castleCell) return {};
    const std::string actorName = actor->getName();
    // An officer who may not assault lays siege instead, so with a castle cell present this method
    // always acts. Reach is not consulted.
    if (Castle::CastleUtil::isPossibleCastleAsult(actor)) {
        const int value = BattleMenu::executeCastleAssult(actorCell, castleCell);
        showEffect(castleCell, value);
        if (autoBattle) return "castle assault";
        return Util::Utility::format(Lib::LangUtil::getString("BattleCastleAttackMessage"),
                                     actorName, value);
    }
    const int value = BattleMenu::executeSiege(actorCell, castleCell);
    showEffect(castleCell, value);
    if (autoBattle) return "siege";
    return Util::Utility::format(Lib::LangUtil::getString("BattleCastleHouiMessage"), actorName,
                                 value);
}

}  // namespace Zandrel::Vantora::Battle
