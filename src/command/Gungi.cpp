/*
 * Gives attack orders to officers and later turns those orders into a battle. The two commands
 * share no object: Gungi writes the target into each ordered officer with setToCastleID, and
 * Shinkou gathers the attackers again by nation and target castle. Gungi therefore has to run
 * first, and it takes the money and points, while Shinkou is free. Shinkou lowers the relation,
 * starts the battle through the services and waits in Phase::Wait until the end callback arrives.
 */
#include "command/Gungi.h"

#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DiplomacyDatabase.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"

namespace Zandrel::Vantora::Command {
namespace {

// Counts the officers already ordered to the castle together with those being added.
constexpr int kAttackersMax = 8;  // of one nation against one castle
constexpr int kNoTie = 1;         // the relation of two nations without a tie
constexpr int kRelationLoss = 40;

// Without a nation the ID is 0, the number that also stands for the owner of a castle nobody
// holds.
int actingID(const Nation::Nation* nation) {
    return nation ? nation->getNationID() : 0;
}

}  // namespace

// --- war council -------------------------------------------------------------

Gungi* Gungi::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Gungi>(nationID, castleID, commandRole);
}

bool Gungi::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 140, 1, 0.0);
}

// Each price is truncated before it is added up: two officers with 149 soldiers cost 2 + 2 = 4,
// not 298 / 50 = 5.
int Gungi::getHumanCost(Human::Human* human) {
    if (human == nullptr) return 0;
    return human->getMilitaryPower() / 50;
}

// The base class goes first so that the text set here for NotAttack is the one that remains.
void Gungi::error(CommandError code) {
    Command::error(code);
    if (code == CommandError::NotAttack)
        errorMessage = Lib::LangUtil::getString("CommandErrorNotAttack");
}

// The player orders a group in one command, a computer nation one officer, so the two are tested
// by different sums. Both need a target and a relation of kNoTie with its owner.
Command::CommandError Gungi::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    Castle::Castle* target = getCastleDatabase()->getCastleByID(targetCastleID);
    // 0 is the initial targetCastleID and means that no castle has been chosen yet.
    if (targetCastleID <= 0 || target == nullptr) return CommandError::NotSelected;
    const int acting = actingID(nation);
    const int holding = getHumanDatabase()->getCountByToCastleID(acting, targetCastleID);
    const int relation = getDiplomacyDatabase()->isRelation(acting, target->getNationID());
    if (!isPlayer()) {
        // executeCOM orders and charges the first officer alone, so no other officer is priced
        // here.
        if (!isMoney(getHumanCost(firstOfficer()))) return CommandError::NotEnoughMoney;
        if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
        if (holding >= kAttackersMax) return CommandError::NotAttack;
        if (relation != kNoTie) return CommandError::NotAttack;
        return CommandError::None;
    }
    int money = 0;
    for (Human::Human* officer : selectedContainer)
        money += getHumanCost(officer);
    const int count = static_cast<int>(selectedContainer.size());
    if (!isMoney(money)) return CommandError::NotEnoughMoney;
    if (!isPoint(count * pointCost)) return CommandError::NotEnoughPoint;
    // With 5 officers already ordered, 3 more make 8 and pass, while 4 more make 9 and are
    // refused.
    if (count + holding > kAttackersMax) return CommandError::AlreadyMax;
    if (relation != kNoTie) return CommandError::NotAttack;
    return CommandError::None;
}

void Gungi::phaseInit() {
    beginCommand();
}

void Gungi::phaseDialog1() {
    std::vector<Castle::Castle*> castles;
    Castle::CastleUtil::createCastleListByNeighborhoodCastleID(getPipe(), &castles,
                                                               actingID(nation), commandCastleID);
    // The target is stored before the phase changes, because the later steps and getCommandError()
    // read it.
    openCastleSelection(Castle::CastleUtil::toCastleIDs(castles), [this](int castleID) {
        targetCastleID = castleID;
        setPhase(Phase::Dialog2);
    });
}

void Gungi::phaseDialog2() {
    // The picker weighs 140 per officer; the charge is each one's own price.
    openOfficerPicker(CommandServices::RowType::TYPE_A, CommandServices::Choice::Multiple,
                      moneyCost, pointCost, Phase::Execute);
}

void Gungi::phaseExecute() {
    if (isPlayer()) {
        executePlayer();
    } else {
        executeCOM();
    }
}

// Writes the orders, then charges the same sum of single prices that getCommandError() tested,
// plus pointCost per officer.
void Gungi::executePlayer() {
    if (!validate()) return;
    int money = 0;
    for (Human::Human* officer : selectedContainer) {
        officer->setToCastleID(targetCastleID);
        money += getHumanCost(officer);
    }
    const int count = static_cast<int>(selectedContainer.size());
    const std::string castleName =
        getCastleDatabase()->getCastleByID(targetCastleID)->getCastleName();
    const std::string first = selectedContainer.front()->getName();
    // Text 43 names the one officer; text 44 names the first and takes the size of the group as an
    // extra value.
    const std::string text = count == 1
                                 ? Util::Utility::format(resultText(43), first, castleName)
                                 : Util::Utility::format(resultText(44), first, count, castleName);
    plusMoney(-money);
    plusPoint(-count * pointCost);
    for (Human::Human* officer : selectedContainer)
        officer->setWork(true);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, Colour::Green);
        executeGetAchievement(14);
    }
    setPhase(Phase::Finish);
}

// The computer's counterpart: one officer, one price, one pointCost, and no message or
// achievement.
void Gungi::executeCOM() {
    if (!validate()) return;
    Human::Human* officer = firstOfficer();
    officer->setToCastleID(targetCastleID);
    plusMoney(-getHumanCost(officer));
    plusPoint(-pointCost);
    officer->setWork(true);
    setPhase(Phase::Finish);
}

// --- invasion ----------------------------------------------------------------

Shinkou* Shinkou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Shinkou>(nationID, castleID, commandRole);
}

bool Shinkou::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 0, 0, 0.0);
}

// Orders may have gone stale since the council, so the target's owner and the attackers are looked
// up anew.
Command::CommandError Shinkou::getCommandError() {
    const int acting = actingID(nation);
    if (!getHumanDatabase()->isReserved(acting)) return CommandError::NotAttack;
    Castle::Castle* target = getCastleDatabase()->getCastleByID(targetCastleID);
    if (target == nullptr) return CommandError::NotSelected;
    // Orders held only by persons out of play, or against a castle the
    // nation has taken meanwhile, give a battle without attackers.
    if (target->getNationID() == acting) return CommandError::NotAttack;
    // Built just to learn whether anyone would attack; beginBattle() makes its own list.
    std::vector<Human::Human*> attackers;
    Human::HumanUtil::createShinkouHuman(getPipe(), &attackers, acting, targetCastleID);
    if (attackers.empty()) return CommandError::NotAttack;
    return CommandError::None;
}

void Shinkou::phaseInit() {
    beginCommand();
}

void Shinkou::phaseDialog1() {
    std::vector<Castle::Castle*> castles;
    Castle::CastleUtil::createShinnkouByCastleID(getPipe(), &castles, actingID(nation));
    // Goes straight to Execute without an officer picker, as the standing orders already name the
    // attackers.
    openCastleSelection(Castle::CastleUtil::toCastleIDs(castles), [this](int castleID) {
        targetCastleID = castleID;
        setPhase(Phase::Execute);
    });
}

void Shinkou::phaseExecute() {
    if (!validate()) return;
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(targetCastleID);
    const int acting = actingID(nation);
    const int owner = castle->getNationID();
    // A castle without owner has no relation to lose.
    if (owner > 0) {
        Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
        // Computed as int and held at 0 before the cast: 75 becomes 35, while 30 gives -10 and is
        // stored as 0. Cast directly, -10 would wrap to 246.
        const int value = relations->getRelationValue(acting, owner) - kRelationLoss;
        relations->setValue(acting, owner, static_cast<unsigned char>(value < 0 ? 0 : value));
    }
    // The phase is set first: an unseen battle may end inside the call.
    setPhase(Phase::Wait);
    const int player = getPlayerNationID();
    // The test player > 0 matters for ownerless castles: a player ID of 0 would otherwise match
    // owner 0 and show a battle that concerns nobody.
    const bool concernsPlayer = player > 0 && (acting == player || owner == player);
    if (!concernsPlayer) {
        beginBattle(true);
        return;
    }
    const std::string text =
        Util::Utility::format(resultText(45), nation->getName(), castle->getCastleName());
    auto once = std::make_shared<bool>(false);
    // The battle starts from the answer to the box, not from here, so phaseExecute can return with
    // the command still waiting.
    services->ask(text, CommandServices::AskType::TYPE_OK,
                  guarded(once, [this](CommandServices::Answer) { beginBattle(false); }));
    executeGetAchievement(1);
}

// Owner and both sides are read at this moment, since time can pass between phaseExecute and the
// answer to the box.
void Shinkou::beginBattle(bool hidden) {
    const int acting = actingID(nation);
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(targetCastleID);
    const int owner = castle ? castle->getNationID() : 0;
    std::vector<Human::Human*> attackers;
    Human::HumanUtil::createShinkouHuman(getPipe(), &attackers, acting, targetCastleID);
    // A castle without owner is held by the masterless persons staying there
    // (master 0).
    std::vector<Human::Human*> defenders;
    Human::HumanUtil::createListByNationIDAndCastleID(getPipe(), &defenders, owner, targetCastleID,
                                                      false);
    auto once = std::make_shared<bool>(false);
    // hidden travels with the callback, because onBattleEnd() needs it to decide whether the
    // command leaves its parent.
    services->startBattle(targetCastleID, acting, attackers, owner, defenders, hidden,
                          guarded(once, [this, hidden]() { onBattleEnd(hidden); }));
}

// FinishStay is set before the callback, so the callback already finds the battle finished.
// Leaving the parent comes last, since the object may not outlive it. A computer's attack on the
// player, which is shown, stays in place.
void Shinkou::onBattleEnd(bool hidden) {
    setPhase(Phase::FinishStay);
    if (battleEndCallback) battleEndCallback();
    // The player's own invasion has no turn to collect it: it leaves too.
    if (hidden || isPlayer()) removeFromParent();
}

}  // namespace Zandrel::Vantora::Command
