/*
 * Holds what both kinds of battle side share: the phase machine, the field rules and the settling
 * of the outcome. The owner calls execute() repeatedly, and each call runs one phase unless the
 * turn or the battle has ended; derived classes fill in the phases. Officers, castle and day are
 * read from the parent BattleDialog, so most methods do nothing or return a neutral value without
 * one. When isEndBattle holds, the side asks the dialog to end the battle, and endBattle then
 * judges this side alone and goes on to imWon or imLose, which change officers, castles and
 * nations.
 */
#include "battle/Turn.h"

#include <algorithm>
#include <string>

#include "battle/BattleDialog.h"
#include "battle/BattleMenu.h"
#include "battle/Unit.h"
#include "battle/UnitAttribute.h"
#include "battle/UnitInfo.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Battle {

namespace {

// getSideHumans returns a reference, so the case without a dialog needs an empty list that
// outlives the call.
const std::vector<Human::Human*> kNobody;

// The rule of the outcome: a garrison flees to castles of its nation that
// hold fewer than this many officers.
constexpr int kCastleRoom = 8;

// Experience the winners' lines show: the defenders', the attackers'.
constexpr int kDefenderExpBase = 12;
constexpr int kAttackerExpBase = 17;

// Achievement numbers of the battle.
constexpr int kAchievementLevelUp = 20;

}  // namespace

bool Turn::init() {
    if (!BattleObjectBase::init()) return false;
    nationID = 0;
    turnEnded = false;
    turnType = TURN_ATTACK;
    battleEnded = false;
    result = RESULT_NONE;
    return true;
}

BattleDialog* Turn::getBattleDialog() const {
    // The dialog is found through the node tree, so a side that is detached or sits under another
    // parent gets null.
    return dynamic_cast<BattleDialog*>(getParent());
}

DatabasePipe* Turn::getPipe() const {
    BattleDialog* dialog = getBattleDialog();
    return dialog ? dialog->getPipe() : nullptr;
}

bool Turn::isShown() const {
    BattleDialog* dialog = getBattleDialog();
    return dialog && !dialog->isFullAuto();
}

void Turn::setMessage(const std::string& text) const {
    if (BattleDialog* dialog = getBattleDialog()) dialog->setMessage(text);
}

void Turn::addResultMessage(const std::string& text) const {
    if (BattleDialog* dialog = getBattleDialog()) dialog->addResultMessage(text);
}

const std::vector<Human::Human*>& Turn::getSideHumans() const {
    // The result refers to the dialog's own list, not to a snapshot; code that needs a stable
    // order while officers move has to copy it, as away() and the computer's placement do.
    BattleDialog* dialog = getBattleDialog();
    if (!dialog) return kNobody;
    return turnType == TURN_ATTACK ? *dialog->getAttacker() : *dialog->getDefender();
}

void Turn::execute() {
    if (turnEnded || battleEnded) return;
    switch (phase) {
        case TURN_PHASE_INIT_PUT:
            phaseInitPut();
            break;
        case TURN_PHASE_PUT:
            phasePut();
            break;
        case TURN_PHASE_INIT:
            phaseInit();
            break;
        case TURN_PHASE_WAIT:
            phaseWait();
            break;
        case TURN_PHASE_END:
            // Raises the ended flag first, so the phase chosen in phaseEnd runs only after the
            // flag has been cleared.
            turnEnd();
            phaseEnd();
            break;
        default:
            break;
    }
}

void Turn::resetTurn() {
    phase = TURN_PHASE_INIT;
}

void Turn::addUnitAttribute(UnitAttribute* cell) {
    unitAttributes.push_back(cell);
}

void Turn::addTargetUnitAttribute(UnitAttribute* cell) {
    targetUnitAttributes.push_back(cell);
}

void Turn::turnEnd() {
    setTurnEnd(true);
}

void Turn::initUnit() {
    // One draw serves the whole side: with a 2 each of its confused officers recovers, with a 3
    // none does.
    const int r = Util::Utility::random(10);
    for (UnitAttribute* cell : unitAttributes) {
        if (cell->isCastle()) continue;
        cell->setEndState(false);
        Human::Human* human = cell->getHuman();
        if (!human) continue;
        if (cell->isConfusion() && r <= 2) {
            cell->setConfusionState(false);
            repairConfusionMessage(human);
        }
        // Comes after the general reset, so an officer without soldiers stays ended and both kinds
        // of side pass over him.
        if (human->getMilitaryPower() < 1) cell->setEndState(true);
    }
}

void Turn::clearAttackable(bool both) {
    for (UnitAttribute* cell : unitAttributes)
        cell->getInfo()->setAttackableVisible(false);
    if (!both) return;
    for (UnitAttribute* cell : targetUnitAttributes)
        cell->getInfo()->setAttackableVisible(false);
}

bool Turn::isJoinGunshi() const {
    // Looks at the cells, not at the side's officer list, so a Gunshi who was left off the field
    // does not count.
    for (UnitAttribute* cell : unitAttributes) {
        Human::Human* human = cell->getHuman();
        if (human && human->getPost() == Human::HumanPost::Gunshi) return true;
    }
    return false;
}

void Turn::setTurnStartMessage() {
    BattleDialog* dialog = getBattleDialog();
    if (!dialog || dialog->isFullAuto()) return;
    dialog->setMessage(Util::Utility::format(Lib::LangUtil::getString("BattleDefaultMessage"),
                                             dialog->getNationName(nationID)));
}

void Turn::repairConfusionMessage(Human::Human* human) {
    if (!isShown()) return;
    setMessage(Util::Utility::format(Lib::LangUtil::getString("BattleTrickEnd"), human->getName()));
}

void Turn::executeCastleAttack() {
    const bool holdsCastle = std::any_of(unitAttributes.begin(), unitAttributes.end(),
                                         [](UnitAttribute* cell) { return cell->isCastle(); });
    // The side whose half contains the castle fires at the other one at the start of its turn; for
    // the other side only the end test below remains.
    if (holdsCastle) {
        BattleMenu::executeCastleAttack(targetUnitAttributes, autoBattle);
        if (isShown()) {
            setMessage(Lib::LangUtil::getString("BattleCastleAttack"));
            for (UnitAttribute* cell : targetUnitAttributes)
                cell->getUnit()->updateInfo();
        }
    }
    // The fire may have taken the attackers' last soldiers, and the day or the food may have run
    // out, so this is tested before anyone acts.
    if (isEndBattle()) requestEndBattle();
}

void Turn::changeUnitPosition(UnitAttribute* a, UnitAttribute* b) {
    // Both officers are read before the first setInfo, which would otherwise overwrite one of
    // them. Either may be null, which turns the exchange into a move.
    Human::Human* oa = a->getHuman();
    Human::Human* ob = b->getHuman();
    a->getUnit()->setInfo(ob);
    a->getInfo()->setInfo(ob);
    b->getUnit()->setInfo(oa);
    b->getInfo()->setInfo(oa);
    a->getUnit()->updateInfo();
    b->getUnit()->updateInfo();
    if (ob) {
        a->getUnit()->setVisible(true);
        a->getInfo()->setVisible(true);
    }
    if (oa) {
        b->getUnit()->setVisible(true);
        b->getInfo()->setVisible(true);
    }
}

void Turn::adjust() {
    BattleDialog* dialog = getBattleDialog();
    if (!dialog) return;
    const std::vector<UnitAttribute*>& fields = dialog->getFields();
    // The index arithmetic below needs the complete field; with fewer cells nothing is moved.
    if (fields.size() < static_cast<std::size_t>(UnitBase::kCellCount)) return;
    auto cell = [&fields](int row, int column) {
        return fields[static_cast<std::size_t>(row * UnitBase::kColumns + column)];
    };
    // Moves into an empty cell only, so nobody is displaced and repeated calls do no harm.
    auto moveForward = [this](UnitAttribute* from, UnitAttribute* to) {
        if (to->getHuman() || !from->getHuman()) return;
        changeUnitPosition(from, to);
        from->getUnit()->hiddenSelectable();
    };
    for (int row = 0; row < 3; ++row) {
        // Column 4 of row 1 is the castle, so its back officer moves straight
        // to the front.
        const int defenderStep1From = row == 1 ? 5 : 4;
        const int defenderStep2To = row == 1 ? 3 : 4;
        // One pass moves an officer one column at a time from the back. An attacker alone in
        // column 0 reaches column 1 in the first pass, after the step from 1 to 2 has gone by, and
        // column 2 in the second.
        for (int pass = 0; pass < 2; ++pass) {
            // The front is filled before the middle, so the cell just vacated can take the officer
            // behind it in the same pass.
            moveForward(cell(row, 1), cell(row, 2));
            moveForward(cell(row, defenderStep1From), cell(row, 3));
            moveForward(cell(row, 0), cell(row, 1));
            moveForward(cell(row, 5), cell(row, defenderStep2To));
        }
    }
}

// Gives the field indices a unit can strike, chosen by equipment and column. The tables are
// written for an attacker, with columns 3 to 5 as the enemy half and 3 as its front. When nothing
// applies the list is left untouched, so callers pass an empty one.
void Turn::getAttackableList(std::vector<int>* list, Unit* unit) const {
    if (!list || !unit || !unit->getHuman()) return;
    const int equipment = static_cast<int>(unit->getHuman()->getEquipment());
    const HumanPosition position = unit->getHumanPosition();
    std::vector<int> cells;
    bool applies = true;
    if (equipment == 5) {
        // Holds from any position and covers the whole enemy half except index 10, which is row 1,
        // column 4, the castle.
        cells = {3, 4, 5, 9, 11, 15, 16, 17};
    } else if (position == POSITION_FRONT) {
        if (equipment == 2 || equipment == 4) {
            cells = {3, 4, 9, 15, 16};
        } else if (equipment == 3) {
            cells = {3, 9, 15, 5, 11, 17};
        } else {
            cells = {3, 9, 15};
        }
    } else if (position == POSITION_MIDDLE) {
        if (equipment == 2 || equipment == 4) {
            cells = {3, 9, 15};
        } else if (equipment == 3) {
            cells = {4, 16};
        } else {
            applies = false;
        }
    } else {
        if (equipment == 3) {
            cells = {3, 9, 15};
        } else {
            applies = false;
        }
    }
    if (!applies) return;
    if (turnType == TURN_DEFENSE) {
        // Mirror into the attacker's half, row kept: column 3 becomes 2, 4
        // becomes 1, 5 becomes 0.
        for (int& c : cells) {
            // Rows start at 0, 6 and 12, multiples of 3, so the remainder tells the column within
            // the half. 9 becomes 8, 16 becomes 13 and 17 becomes 12, each in its old row.
            switch (c % 3) {
                case 0:
                    c -= 1;
                    break;
                case 1:
                    c -= 3;
                    break;
                default:
                    c -= 5;
                    break;
            }
        }
    }
    *list = std::move(cells);
}

// Outcome.

bool Turn::isEndBattle() const {
    BattleDialog* dialog = getBattleDialog();
    if (!dialog) return false;
    const std::vector<Human::Human*>& attackers = *dialog->getAttacker();
    // Also true for an empty list, so a battle without attackers ends. Losing either soldiers or
    // fighting spirit is enough to put an officer out.
    const bool exhausted = std::all_of(attackers.begin(), attackers.end(), [](Human::Human* human) {
        return human->getMilitaryPower() < 1 || human->getFightingSpirit() < 1;
    });
    if (exhausted) return true;
    // Day 29 is still fought; the battle ends when the day reads 30.
    if (dialog->getDay() > 29) return true;
    Castle::Castle* castle = dialog->getDefenderCastle();
    return castle && (castle->getDurability() <= 0 || castle->getFood() <= 0);
}

void Turn::requestEndBattle() {
    if (BattleDialog* dialog = getBattleDialog()) dialog->executeEndBattleProcess();
}

void Turn::endBattle() {
    BattleDialog* dialog = getBattleDialog();
    if (!dialog) return;
    auto holdsOfficer = [](const std::vector<UnitAttribute*>& cells) {
        return std::any_of(cells.begin(), cells.end(),
                           [](UnitAttribute* cell) { return cell->getHuman() != nullptr; });
    };
    Castle::Castle* castle = dialog->getDefenderCastle();
    // Durability and food both have to be above 0, so a starved castle falls like a broken one.
    const bool castleStands = castle && castle->getDurability() > 0 && castle->getFood() > 0;
    bool lost = false;
    if (turnType == TURN_ATTACK) {
        // An attacker has to finish in time and either bring down the castle or clear the
        // defenders' cells. With 10 days gone, a standing castle and one defender left he loses;
        // with no defender left he wins.
        lost = !holdsOfficer(unitAttributes) || dialog->getDay() > 29 ||
               (castleStands && holdsOfficer(targetUnitAttributes));
    } else {
        // The day plays no part for the defender, who holds out with one officer on the field and
        // a standing castle.
        lost = !holdsOfficer(unitAttributes) || !castleStands;
    }
    if (lost) {
        imLose();
    } else {
        imWon();
    }
}

void Turn::imWon() {
    BattleDialog* dialog = getBattleDialog();
    if (!dialog) return;
    result = RESULT_WON;
    Castle::Castle* castle = dialog->getDefenderCastle();
    const std::string castleName = castle ? castle->getCastleName() : std::string();
    if (turnType == TURN_DEFENSE) {
        if (isShown()) {
            addResultMessage(Util::Utility::format(
                Lib::LangUtil::getString("BattleResultWonDefense"), castleName));
        }
        const bool rose = executeGetExp(*dialog->getDefender(), kDefenderExpBase);
        // The defenders' win leaves the owner as it was, so the castle's nation is still the
        // defender's here.
        if (rose && castle && dialog->isPlayerNation(castle->getNationID())) {
            dialog->awardAchievement(kAchievementLevelUp);
        }
    } else {
        for (Human::Human* human : *dialog->getAttacker()) {
            // The victors give up their march target and are stationed in the castle they took,
            // which then passes to their nation.
            human->setToCastleID(0);
            if (castle) human->setCastleID(castle->getCastleID());
        }
        if (castle) castle->setNationID(dialog->getAttackerNationID());
        if (isShown()) {
            addResultMessage(Util::Utility::format(Lib::LangUtil::getString("BattleResultWon"),
                                                   dialog->getNationName(nationID), castleName));
        }
        const bool rose = executeGetExp(*dialog->getAttacker(), kAttackerExpBase);
        if (rose && dialog->isPlayerNation(dialog->getAttackerNationID())) {
            dialog->awardAchievement(kAchievementLevelUp);
        }
    }
    executeEndBattleProcess();
}

void Turn::imLose() {
    BattleDialog* dialog = getBattleDialog();
    if (!dialog) return;
    result = RESULT_LOST;
    if (turnType == TURN_DEFENSE) {
        // The officers are resettled, freed or killed first, so those who lost their nation here
        // are no longer looked for below.
        away();
        DatabasePipe* pipe = dialog->getPipe();
        const int defenderNationID = dialog->getDefenderNationID();
        // A castle without owner belongs to no nation that could vanish.
        if (pipe && defenderNationID != 0 &&
            pipe->getCastleDatabase()->getCountByNationID(defenderNationID) == 0) {
            Human::HumanDatabase* humans = pipe->getHumanDatabase();
            for (int i = 0; i < humans->getCount(); ++i) {
                Human::Human* human = humans->getHuman(i);
                // Officers elsewhere who still serve the nation are released before it is removed,
                // so none keeps a master that no longer exists.
                if (human && human->getMasterID() == defenderNationID) human->rouninn();
            }
            pipe->getNationDatabase()->remove(defenderNationID);
        }
    } else {
        // Beaten attackers lose soldiers and their march target but keep the castle number they
        // had.
        executeRoutProcess();
        for (Human::Human* human : *dialog->getAttacker())
            human->setToCastleID(0);
    }
    executeEndBattleProcess();
}

void Turn::away() {
    BattleDialog* dialog = getBattleDialog();
    DatabasePipe* pipe = getPipe();
    if (!dialog || !pipe) return;
    // A copy, so walking it by index stays valid even if the dialog's list changes while officers
    // are moved, freed or killed.
    const std::vector<Human::Human*> fleeing = *dialog->getDefender();
    executeRoutProcess();

    Castle::Castle* lost = dialog->getDefenderCastle();
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    const int defenderNationID = dialog->getDefenderNationID();
    const bool shown = isShown();
    std::vector<int> neighbours;
    if (lost) {
        pipe->getCastlePathwayDatabase()->createNeighboringCastleIDList(&neighbours,
                                                                        lost->getCastleID());
    }
    std::size_t next = 0;
    for (int neighbourID : neighbours) {
        if (next >= fleeing.size()) break;
        Castle::Castle* refuge = castles->getCastleByID(neighbourID);
        if (!refuge || refuge->getNationID() != defenderNationID) continue;
        // With 6 officers in a refuge there is room for 2, and of 5 fleeing the other 3 try the
        // next neighbour. A castle holding 8 or more takes nobody.
        int room = kCastleRoom - Human::HumanUtil::getCountByCastleID(pipe, neighbourID);
        while (room > 0 && next < fleeing.size()) {
            Human::Human* human = fleeing[next++];
            human->setCastleID(neighbourID);
            if (shown) {
                addResultMessage(Util::Utility::format(Lib::LangUtil::getString("BattleResultAway"),
                                                       human->getName(), refuge->getCastleName()));
            }
            --room;
        }
    }

    Nation::NationDatabase* nations = pipe->getNationDatabase();
    // From here on are those for whom no friendly neighbour had room, or the whole garrison if
    // there was none.
    for (; next < fleeing.size(); ++next) {
        Human::Human* human = fleeing[next];
        const int r = Util::Utility::random(10);
        // A head without refuge dies whatever was drawn; another officer dies on a 9 and is
        // otherwise set free by rouninn().
        if (nations->isHead(human->getHumanID())) {
            // The successor is drawn while the head still lives.
            Human::Human* successor = Nation::NationUtil::nextHead(pipe, human->getHumanID());
            if (shown) {
                addResultMessage(
                    successor
                        ? Util::Utility::format(Lib::LangUtil::getString("BattleResultAwayFailed3"),
                                                human->getName(), successor->getName())
                        : Util::Utility::format(Lib::LangUtil::getString("BattleResultAwayFailed4"),
                                                human->getName()));
            }
            human->dead();
        } else if (r == 9) {
            if (shown) {
                addResultMessage(Util::Utility::format(
                    Lib::LangUtil::getString("BattleResultAwayFailed2"), human->getName()));
            }
            human->dead();
        } else {
            if (shown) {
                addResultMessage(Util::Utility::format(
                    Lib::LangUtil::getString("BattleResultAwayFailed"), human->getName()));
            }
            human->rouninn();
        }
    }
}

void Turn::executeRoutProcess() {
    for (Human::Human* human : getSideHumans()) {
        const int soldiers = human->getMilitaryPower();
        if (soldiers <= 0) continue;
        const int routed = static_cast<int>(static_cast<float>(soldiers) * 0.75f);
        // The cut drops the fraction: 1000 soldiers become 750, and a single one would become 0
        // and is given 10 instead. An officer who already has none is skipped above.
        human->setMilitaryPower(routed == 0 ? 10 : routed);
    }
}

void Turn::executeEndBattleProcess() {
    for (Human::Human* human : getSideHumans()) {
        // Nobody leaves a battle with an empty troop: 0 soldiers become 10.
        if (human->getMilitaryPower() < 1) human->setMilitaryPower(10);
    }
    // From now on execute() returns at once, so no phase runs after the outcome has been settled.
    battleEnded = true;
}

bool Turn::executeGetExp(const std::vector<Human::Human*>& list, int base) {
    bool rose = false;
    const bool shown = isShown();
    for (Human::Human* human : list) {
        // The draw is shifted by 2 to vary the gain around the base: with a base of 12 a draw of 0
        // adds 10 and a draw of 5 adds 15. The message names the plain base.
        const int v = Util::Utility::random(6) - 2;
        const bool levelUp = human->addExp(base + v);
        rose = rose || levelUp;
        // Stands after addExp, so officers gain experience in an unseen battle too and only the
        // lines are left out.
        if (!shown) continue;
        addResultMessage(
            levelUp ? Util::Utility::format(Lib::LangUtil::getString("BattleGetExpAndLevelUp"),
                                            human->getName(), base,
                                            static_cast<int>(human->getEquipmentLevel()))
                    : Util::Utility::format(Lib::LangUtil::getString("BattleGetExp"),
                                            human->getName(), base));
    }
    return rose;
}

// Can be called on either side, as the defender's half is this side's own cells or its targets
// depending on turnType.
void Turn::clearDefender() {
    // The whole defender's half, castle cell included: an officer the
    // retreat has moved, freed or killed must not go on defending the
    // castle. The castle itself stays in its cell.
    const std::vector<UnitAttribute*>& cells =
        turnType == TURN_DEFENSE ? unitAttributes : targetUnitAttributes;
    for (UnitAttribute* cell : cells)
        cell->setInfo(nullptr);
}

}  // namespace Zandrel::Vantora::Battle
