/*
 * Carries out two castle commands, raising soldiers and drilling one officer, as a chain of
 * phases. For conscription, phaseInit fixes the nation's limit and present total, the dialogs
 * choose a leader and fill tyouheiList, and phaseExecute branches by role. The computer's branch
 * builds the same list itself and then runs executePlayer, so both roles share the code that
 * changes the world. Its amount is capped by the limit and total, so phaseInit must have run
 * first. Drill goes from its picker straight to execution at a fixed price.
 */
#include "command/Tyouhei.h"

#include <algorithm>

#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Country.h"
#include "world/CountryDatabase.h"
#include "world/DatabasePipe.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Command {
namespace {

constexpr int kSoldiersMax = 10000;
constexpr int kSpiritMax = 9999;

DatabasePipe* currentPipe() {
    return CommandServices::current()->getPipe();
}

}  // namespace

Tyouhei* Tyouhei::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Tyouhei>(nationID, castleID, commandRole);
}

// The fixed money price is 0 because the real one depends on the soldiers raised and is worked out
// by calcCost at execution; only the 2 points are known now.
bool Tyouhei::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 0, 2, 0.0);
}

int Tyouhei::calcTyouheiUpperLimit(DatabasePipe* pipe, int nationID) {
    Nation::Nation* target = pipe->getNationDatabase()->getNationByID(nationID);
    const int fame = target ? target->getFame() : 0;
    // Rank 3 with fame 10 gives 2 * 5000 + 3000 + 3000 = 16000 soldiers. An unknown nation counts
    // as fame 0.
    return (Nation::NationUtil::getNationRank(pipe, nationID) - 1) * 5000 + fame * 300 + 3000;
}

int Tyouhei::calcTyouheiUpperLimit(int nationID) {
    return calcTyouheiUpperLimit(currentPipe(), nationID);
}

int Tyouhei::calcTotalMilitaryPower(DatabasePipe* pipe, int nationID) {
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    int total = 0;
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human->getMasterID() == nationID && !human->isDead() && human->getAge() > 15) {
            total += human->getMilitaryPower();
        }
    }
    return total;
}

int Tyouhei::calcTotalMilitaryPower(int nationID) {
    return calcTotalMilitaryPower(currentPipe(), nationID);
}

int Tyouhei::calcCost(int soldiers) {
    // Integer division: 1000 soldiers cost 45, and fewer than 25 still cost the base 5.
    return soldiers / 25 + 5;
}

int Tyouhei::calcEnableTotalByMoney(int money) {
    const int total = money * 10 - 5;
    return total < 0 ? 0 : total;
}

bool Tyouhei::compare(Human::Human* a, Human::Human* b) {
    const auto score = [](Human::Human* h) {
        return h->getNowPower() * 100 + h->getMilitaryPower() / 4;
    };
    // The comparison must stay strict, as std::sort demands false both ways for equal scores.
    // Power 80 with 2000 soldiers scores 8500 and goes before power 84 with none, 8400.
    return score(a) > score(b);
}

int Tyouhei::calcEnableTotalByNationID(int nationID, float percent) {
    Nation::Nation* target = getNationDatabase()->getNationByID(nationID);
    const int money = target ? target->getMoney() : 0;
    return static_cast<int>(static_cast<float>(calcEnableTotalByMoney(money)) * (percent / 100));
}

void Tyouhei::setSoldier(int humanID, int count) {
    tyouheiList.push_back({humanID, count});
}

Command::CommandError Tyouhei::getCommandError() {
    // Without a leader there is nobody to raise the soldiers.
    if (firstOfficer() == nullptr) return CommandError::NotSelected;
    // The computer is judged by comAmount, since its list is still empty when executeCOM first
    // validates. Money and points are tested here for the player only.
    if (!isPlayer()) {
        return comAmount == 0 ? CommandError::NothingToRaise : CommandError::None;
    }
    int total = 0;
    for (const Human::Tyouhei& share : tyouheiList)
        total += share.count;
    if (total == 0) return CommandError::NotSelected;
    if (!isMoney(calcCost(total))) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void Tyouhei::phaseInit() {
    const int nationID = nation ? nation->getNationID() : 0;
    // Both values are taken once and not refreshed later in the command. A nation exactly at its
    // limit is refused too, so a command that goes on has room for at least one soldier.
    upperLimit = calcTyouheiUpperLimit(getPipe(), nationID);
    currentTotal = calcTotalMilitaryPower(getPipe(), nationID);
    if (currentTotal >= upperLimit) {
        error(CommandError::AlreadyMax);
        return;
    }
    beginCommand(Prompt::NoPrompt);
}

void Tyouhei::phaseDialog1() {
    openOfficerPicker(CommandServices::RowType::TYPE_A, CommandServices::Choice::Single, moneyCost,
                      pointCost, Phase::Dialog2);
}

void Tyouhei::phaseDialog2() {
    std::vector<Human::Human*> officers;
    Human::HumanUtil::createListByNationIDAndCastleID(getPipe(), &officers, getPlayerNationID(),
                                                      commandCastleID, false);
    auto once = std::make_shared<bool>(false);
    // Wait is set before the picker is asked for: a callback that ran at once would have its
    // Execute or Finish overwritten if this came after.
    setPhase(Phase::Wait);
    services->pickConscription(officers, upperLimit,
                               guarded(once,
                                       [this](const std::vector<Human::Tyouhei>& records) {
                                           tyouheiList = records;
                                           setPhase(Phase::Execute);
                                       }),
                               guarded(once, [this]() { setPhase(Phase::Finish); }));
}

void Tyouhei::phaseExecute() {
    if (isPlayer()) {
        executePlayer();
    } else {
        executeCOM();
    }
}

void Tyouhei::executePlayer() {
    // The check comes before the first change, so a refusal leaves soldiers, money and approval as
    // they were.
    if (!validate()) return;
    Human::Human* leader = firstOfficer();
    int total = 0;
    for (const Human::Tyouhei& share : tyouheiList)
        total += share.count;
    const int cost = calcCost(total);
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(commandCastleID);
    Country::Country* province =
        castle ? getCountryDatabase()->getCountryByID(castle->getCountryID()) : nullptr;
    Human::HumanDatabase* humans = getHumanDatabase();
    for (const Human::Tyouhei& share : tyouheiList) {
        Human::Human* human = humans->getHumanByID(share.humanID);
        if (human == nullptr) continue;  // a person no longer in the world
        const int soldiers = human->getMilitaryPower() + share.count;
        human->setMilitaryPower(soldiers > kSoldiersMax - 1 ? kSoldiersMax : soldiers);
        // Recruits shift the spirit by whole hundreds, with quality 50 as the neutral point: 250
        // soldiers from a province of quality 30 give 2 * -20 = -40, while 99 soldiers change
        // nothing.
        const int change =
            province ? (share.count / 100) * (province->getQualityOfSoldier() - 50) : 0;
        int spirit = human->getFightingSpirit() + change;
        if (spirit > kSpiritMax - 1) spirit = kSpiritMax;
        if (spirit <= 0) spirit = 0;
        human->setFightingSpirit(spirit);
    }
    if (castle != nullptr) {
        // Even the smallest levy costs one point of approval: 99 soldiers take 1, 250 take 3. The
        // floor at 0 must come before the cast, since a negative number would wrap to a large
        // unsigned char.
        const int rate = castle->getApprovalRate() - (total / 100 + 1);
        castle->setApprovalRate(static_cast<unsigned char>(rate < 0 ? 0 : rate));
    }
    plusMoney(-cost);
    plusPoint(-pointCost);
    leader->setWork(true);
    updateStatus();
    const std::string text = Util::Utility::format(resultText(41), total);
    if (isPlayer()) {
        showResultMessage(text, Colour::Green);
        if (castle != nullptr && castle->getApprovalRate() == 0) executeGetAchievement(16);
    } else if (outputCommandLog) {
        for (const Human::Tyouhei& share : tyouheiList) {
            Human::Human* human = humans->getHumanByID(share.humanID);
            if (human == nullptr) continue;
            showLogMessage(Util::Utility::format(":: TYOUHEI -> SUCCESS %s +%d", human->getName(),
                                                 share.count));
        }
    }
    setPhase(Phase::Finish);
}

void Tyouhei::executeCOM() {
    Human::Human* first = firstOfficer();
    Human::Human* leader = first ? getHumanDatabase()->getHumanByID(first->getHumanID()) : nullptr;
    if (leader == nullptr) {
        error(CommandError::NotSelected);
        return;
    }
    // Power 80 and allegiance 90 ask for 960 + 22 = 982 soldiers. With 15500 of 16000 already
    // held, the cap on the next line leaves 500.
    comAmount = leader->getNowPower() * 12 + static_cast<int>(leader->getAllegiance() * 0.25);
    if (currentTotal + comAmount > upperLimit) comAmount = upperLimit - currentTotal;
    if (!validate()) return;
    std::vector<Human::Human*> candidates;
    Human::HumanDatabase* humans = getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human->getCastleID() == leader->getCastleID() &&
            human->getMasterID() == leader->getMasterID() && !human->isDead()) {
            candidates.push_back(human);
        }
    }
    // Strongest first, because the loop below fills officers in this order until the amount runs
    // out. Officers with equal scores come in no fixed order.
    std::sort(candidates.begin(), candidates.end(), &Tyouhei::compare);
    int amount = comAmount;
    const int money = nation ? nation->getMoney() : 0;
    // The computer plans with a quarter of its money: 1000 money gives (250 - 5) * 10 = 2450
    // soldiers at most.
    const int affordable = (static_cast<int>(money * 0.25) - 5) * 10;
    if (affordable < amount) amount = affordable;
    for (Human::Human* candidate : candidates) {
        if (amount <= 0) break;
        // With 1500 to share, an officer holding 9000 takes 1000 and the next with room gets the
        // other 500; full officers are passed over.
        const int room = kSoldiersMax - candidate->getMilitaryPower();
        if (room <= 0) continue;
        const int share = std::min(amount, room);
        tyouheiList.push_back({candidate->getHumanID(), share});
        amount -= share;
    }
    executePlayer();
}

// --- drill -------------------------------------------------------------------

Renpei* Renpei::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Renpei>(nationID, castleID, commandRole);
}

bool Renpei::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 10, 1, 0.0);
}

Command::CommandError Renpei::getCommandError() {
    Human::Human* officer = firstOfficer();
    if (officer == nullptr) return CommandError::NotSelected;
    // Refusing full spirit here means that a gain cut to the cap in phaseExecute is still at least
    // 1.
    if (officer->getFightingSpirit() > kSpiritMax - 1) return CommandError::AlreadyMax;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void Renpei::phaseInit() {
    beginCommand();
}

void Renpei::phaseDialog1() {
    // One officer: the picker's totals then match what is charged.
    openOfficerPicker(CommandServices::RowType::TYPE_B, CommandServices::Choice::Single, moneyCost,
                      pointCost, Phase::Execute);
}

void Renpei::phaseExecute() {
    if (!validate()) return;
    Human::Human* officer = firstOfficer();
    // Each part is truncated on its own: power 81 and allegiance 90 give 121 + 22 = 143. Poor
    // health halves that to 71, but leaves at least 1.
    int gain = static_cast<int>(officer->getNowPower() * 1.5) +
               static_cast<int>(officer->getAllegiance() * 0.25);
    if (officer->isUnhealthy()) {
        gain = gain / 2;
        if (gain == 0) gain = 1;
    }
    // The gain itself is cut, not just the stored spirit, so the message tells the real rise:
    // spirit 9950 with a gain of 143 reports 49.
    if (officer->getFightingSpirit() + gain > kSpiritMax) {
        gain = kSpiritMax - officer->getFightingSpirit();
        officer->setFightingSpirit(kSpiritMax);
    } else {
        officer->setFightingSpirit(officer->getFightingSpirit() + gain);
    }
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    officer->setWork(true);
    const std::string text = Util::Utility::format(resultText(42), officer->getName(), gain);
    bonusHumanParam(officer, Human::HumanParamType::Power);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, Colour::Green);
        executeGetAchievement(11);
    } else {
        logLine(":: RENPEI -> SUCCESS");
    }
    setPhase(Phase::Finish);
}

}  // namespace Zandrel::Vantora::Command
