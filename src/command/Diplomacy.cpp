/*
 * Carries out the six diplomacy commands: better relations, alliance, its breaking, vassalage,
 * leaving a master and annexation. A player's command passes through the phases in order:
 * phaseInit, the envoy picker, the nation picker, then phaseExecute; a computer's goes straight
 * from phaseInit to phaseExecute. The chosen envoy sits in selectedContainer and the target in
 * targetNationID, and phaseExecute validates both again before it changes the world. When an offer
 * or demand of the other nation is aimed at the player's nation, the player's answer replaces the
 * roll and the command ends in a callback. A pair of nations may be stored in either order, so the
 * helpers here look at (a, b) and (b, a).
 */
#include "command/Diplomacy.h"

#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"

namespace Zandrel::Vantora::Command {
namespace {

using State = Diplomacy::DiplomacyState;
using RowType = CommandServices::RowType;
using Choice = CommandServices::Choice;

// The same ceiling that plusMoney keeps. Annexation sets the merged money directly on the nation
// and so needs its own cap.
constexpr int kMoneyMax = 99999;
constexpr int kPayMax = 9999;

int state(Diplomacy::DiplomacyDatabase* relations, int a, int b) {
    // The order of a and b matters here: a caller that needs to know which way round a tie is
    // stored asks a second time with the two swapped.
    return relations->getStateByNationID(a, b, true);
}

// Either order's first record holds a master-and-vassal tie.
bool isTied(Diplomacy::DiplomacyDatabase* relations, int a, int b) {
    // The looser query is enough because the callers only need to know that a tie exists, not
    // which of the two nations is the master.
    const int s = relations->getStateByNationID(a, b, false);
    return s == static_cast<int>(State::SubordinateSecond) ||
           s == static_cast<int>(State::SubordinateFirst);
}

// The vassal v of the master m: (m, v) in state 2 or (v, m) in state 3.
bool isVassalOf(Diplomacy::DiplomacyDatabase* relations, int v, int m) {
    // State 2 names the second nation of the record as the vassal and state 3 the first, so one
    // tie can be written in two ways. With master 9 and vassal 4, both (9, 4) in state 2 and (4,
    // 9) in state 3 count.
    return state(relations, m, v) == static_cast<int>(State::SubordinateSecond) ||
           state(relations, v, m) == static_cast<int>(State::SubordinateFirst);
}

// Writes a new tie between a and t: into the record that holds state 0 (a's
// order first), else into the pair's record stored as (t, a) when none is
// stored as (a, t) (the queries read the pair's first record, so a second
// record beside it would not count), else as (a, t).
void writeTie(Diplomacy::DiplomacyDatabase* relations, int a, int t, State asStored,
              State reversed) {
    // Reuses an idle record before anything else. For a = 3 and t = 7 with only (7, 3) stored in
    // state 0, the first test fails and the second writes the reversed state into (7, 3).
    if (state(relations, a, t) == 0) {
        relations->setState(a, t, asStored);
    } else if (state(relations, t, a) == 0) {
        // The record names the nations the other way round, so the state has to be mirrored too;
        // otherwise master and vassal would change places.
        relations->setState(t, a, reversed);
    } else if (!DiplomacyEnvoy::hasRecord(relations, a, t) &&
               DiplomacyEnvoy::hasRecord(relations, t, a)) {
        relations->setState(t, a, reversed);
    } else {
        relations->setState(a, t, asStored);
    }
}

// The checks of an envoy and a target nation that come first in the
// validations of most diplomacy commands.
Command::CommandError envoyAndTarget(Human::Human* envoy, int target,
                                     Nation::NationDatabase* nations) {
    // firstOfficer() gives null for an empty choice, so this test also covers a command without an
    // envoy. IDs of 0 and below never name a target.
    if (envoy == nullptr || target <= 0) return Command::CommandError::NotSelected;
    if (nations->getNationByID(target) == nullptr) return Command::CommandError::NotSelected;
    return Command::CommandError::None;
}

}  // namespace

// --- the shared piece --------------------------------------------------------

void DiplomacyEnvoy::pickEnvoy(Command* command) {
    // The zeros are the costs shown per officer in the picker. The command's own cost is a flat
    // amount, paid in phaseExecute. A submitted choice leads to Dialog2, where the target is
    // picked.
    command->openOfficerPicker(RowType::TYPE_A, Choice::Single, 0, 0, Command::Phase::Dialog2);
}

// Lets the player choose the target nation and writes its ID through the pointer. The pointer
// leads into the command itself, which the guarded callbacks keep alive until the picker has
// answered.
void DiplomacyEnvoy::pickTarget(Command* command, int* targetNationID) {
    // One flag shared by submit and cancel: whichever arrives first counts, and the other then
    // does nothing.
    auto once = std::make_shared<bool>(false);
    // Wait has to be set before the picker opens. An implementation may answer inside the call,
    // and setting Wait afterwards would overwrite the Execute or Finish of that answer.
    command->setPhase(Command::Phase::Wait);
    command->services->pickNation(
        Choice::Single,
        command->guarded(once,
                         [command, targetNationID](const std::vector<Nation::Nation*>& chosen) {
                             if (chosen.empty()) {
                                 command->error(Command::CommandError::NotSelected);
                                 return;
                             }
                             *targetNationID = chosen.front()->getNationID();
                             // The command is not carried out inside the picker's callback; the
                             // next update does it.
                             command->setPhase(Command::Phase::Execute);
                         }),
        command->guarded(once, [command]() { command->setPhase(Command::Phase::Finish); }));
}

// Gives the envoy his chance to improve, in diplomacy or popularity with equal odds. The coin toss
// is drawn first, then bonusHumanParam makes its own draws, so the position of this call fixes the
// sequence of random numbers.
void DiplomacyEnvoy::bonus(Command* command, Human::Human* envoy) {
    const bool diplomacy = Util::Utility::random(2) == 0;
    command->bonusHumanParam(
        envoy, diplomacy ? Human::HumanParamType::Diplomacy : Human::HumanParamType::Popularity);
}

// Puts a Yes/No question to the player and returns without touching the phase. The caller must
// return at once and leave the ending to onAnswer. The guarded callback holds the command, which
// would otherwise be released with the frame before the answer comes.
void DiplomacyEnvoy::askPlayer(Command* command, const std::string& text,
                               std::function<void(bool yes)> onAnswer) {
    auto once = std::make_shared<bool>(false);
    command->services->ask(text, CommandServices::AskType::TYPE_YES_NO,
                           command->guarded(once, [onAnswer](CommandServices::Answer answer) {
                               // Any answer other than STATE_YES counts as a refusal.
                               onAnswer(answer == CommandServices::Answer::STATE_YES);
                           }));
}

// Stops a command that a vassal nation may not give. True means that the error phase is already
// set, so the caller must return without calling beginCommand().
bool DiplomacyEnvoy::refuseVassal(Command* command) {
    if (!command->getDiplomacyDatabase()->isSubordination(nationID(command))) return false;
    command->error(Command::CommandError::SelfSubordinate);
    return true;
}

// Looks for a record stored in exactly this order, whatever its state. A record (b, a) does not
// count; writeTie asks for both orders to learn how the pair is stored.
bool DiplomacyEnvoy::hasRecord(Diplomacy::DiplomacyDatabase* relations, int a, int b) {
    for (int i = 0; i < relations->getCount(); ++i) {
        Diplomacy::Diplomacy* record = relations->getAliance(static_cast<unsigned>(i));
        if (record->getNationID() == a && record->getNationID2() == b) return true;
    }
    return false;
}

// Gives 0 for a command whose nation was not found. Such a command does not get past validate(),
// because isMoney() is false without a nation.
int DiplomacyEnvoy::nationID(const Command* command) {
    return command->getNation() ? command->getNation()->getNationID() : 0;
}

// --- improving relations -----------------------------------------------------

Kankeikaizen* Kankeikaizen::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Kankeikaizen>(nationID, castleID, commandRole);
}

bool Kankeikaizen::init(int nationID, int castleID, Role commandRole) {
    // Costs 20 money and 3 points. The last argument is the soldier rate, which stays 0.0 because
    // a diplomacy command takes no soldiers from its envoy.
    return initCommand(nationID, castleID, commandRole, 20, 3, 0.0);
}

// Each ability is divided by 20 and truncated before the two are added. Diplomacy 79 and
// popularity 65 give 3 + 3, times 0.85 is 5; allegiance 90 adds 4, and the fixed 1 makes 10. A
// Karou raises that to 11, and poor health then halves it to 5.
int Kankeikaizen::calcGain(Human::Human* envoy) {
    int gain =
        static_cast<int>(0.85 * (envoy->getNowDiplomacy() / 20 + envoy->getNowPopularity() / 20)) +
        static_cast<int>(0.05 * envoy->getAllegiance()) + 1;
    if (envoy->getPost() == Human::HumanPost::Karou) gain = calcKarouEffect(gain);
    if (envoy->isUnhealthy()) {
        gain >>= 1;
        // Halving a gain of 1 gives 0; an unhealthy envoy still brings at least 1.
        if (gain == 0) gain = 1;
    }
    return gain;
}

// Checks the choice first, then money, then points, and the first failure decides the message.
// There is no test of the existing relation, so allies and vassals can be courted as well.
Command::CommandError Kankeikaizen::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    const CommandError target = envoyAndTarget(firstOfficer(), targetNationID, getNationDatabase());
    if (target != CommandError::None) return target;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void Kankeikaizen::phaseInit() {
    // Unlike the alliance and the two demands, this command is open to a vassal nation, so
    // refuseVassal() is not asked.
    beginCommand();
}
void Kankeikaizen::phaseDialog1() {
    DiplomacyEnvoy::pickEnvoy(this);
}
void Kankeikaizen::phaseDialog2() {
    DiplomacyEnvoy::pickTarget(this, &targetNationID);
}

void Kankeikaizen::phaseExecute() {
    // The checks run here because the player's picks span several frames and a computer's command
    // comes without any dialog. A failure has already set the error phase, and nothing has been
    // paid.
    if (!validate()) return;
    Human::Human* envoy = firstOfficer();
    const int acting = DiplomacyEnvoy::nationID(this);
    // Taken before the bonus below, so an ability point won on this mission does not count towards
    // its own result.
    const int gain = calcGain(envoy);
    int value = getDiplomacyDatabase()->getRelationValue(acting, targetNationID) + gain;
    // Capped before the narrowing to unsigned char: 95 with a gain of 10 becomes 100.
    if (value > 100) value = 100;
    setNationRelation(acting, targetNationID, static_cast<unsigned char>(value));
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    envoy->setWork(true);
    // The text reports the gain even where the cap gave less.
    const std::string text = Util::Utility::format(
        resultText(6), getNationDatabase()->getNationByID(targetNationID)->getName(), gain);
    DiplomacyEnvoy::bonus(this, envoy);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, Colour::Green);
    } else {
        logLine(":: KANKEIKAIZEN -> SUCCESS");
    }
    setPhase(Phase::Finish);
}

// --- alliance ----------------------------------------------------------------

DoumeiTeiketsu* DoumeiTeiketsu::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<DoumeiTeiketsu>(nationID, castleID, commandRole);
}

bool DoumeiTeiketsu::init(int nationID, int castleID, Role commandRole) {
    // Costs 30 money and 1 point, paid whether or not the offer is accepted.
    return initCommand(nationID, castleID, commandRole, 30, 1, 0.0);
}

void DoumeiTeiketsu::error(CommandError code) {
    // The base runs first because it sets the error phase and its own text for AlreadyMax. The
    // text is shown on the next update, so replacing it afterwards is in time.
    Command::error(code);
    if (code == CommandError::AlreadyMax)
        errorMessage = Lib::LangUtil::getString("CommandErrorAlreadyAliance");
}

// The chance in percent, each part truncated on its own. Relation 60, diplomacy 70, popularity 50
// and allegiance 80 give 30 + 17 + 12 + 8 = 67; an unhealthy envoy has 33.
int DoumeiTeiketsu::calcChance(Human::Human* envoy) const {
    const int relation =
        getDiplomacyDatabase()->getRelationValue(DiplomacyEnvoy::nationID(this), targetNationID);
    int chance = relation / 2 + envoy->getNowDiplomacy() / 4 + envoy->getNowPopularity() / 4 +
                 envoy->getAllegiance() / 10;
    if (envoy->isUnhealthy()) chance >>= 1;
    return chance;
}

Command::CommandError DoumeiTeiketsu::getCommandError() {
    // An empty selection needs no test of its own here, because firstOfficer() then gives null and
    // envoyAndTarget reports NotSelected.
    const CommandError target = envoyAndTarget(firstOfficer(), targetNationID, getNationDatabase());
    if (target != CommandError::None) return target;
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    const int acting = DiplomacyEnvoy::nationID(this);
    if (relations->isAliance(acting, targetNationID)) return CommandError::AlreadyMax;
    // A master and its vassal cannot become allies, whichever of the two is acting.
    if (isTied(relations, acting, targetNationID)) return CommandError::TargetSubordination;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void DoumeiTeiketsu::phaseInit() {
    if (DiplomacyEnvoy::refuseVassal(this)) return;
    beginCommand();
}
void DoumeiTeiketsu::phaseDialog1() {
    DiplomacyEnvoy::pickEnvoy(this);
}
void DoumeiTeiketsu::phaseDialog2() {
    DiplomacyEnvoy::pickTarget(this, &targetNationID);
}

// Both orders take the same state, since an alliance has no leading side. It is shared by the
// accepted roll and the player's Yes.
void DoumeiTeiketsu::commit() {
    writeTie(getDiplomacyDatabase(), DiplomacyEnvoy::nationID(this), targetNationID, State::Aliance,
             State::Aliance);
    updateRelationMap();
}

void DoumeiTeiketsu::phaseExecute() {
    if (!validate()) return;
    Human::Human* envoy = firstOfficer();
    // Fixed before the bonus can change the envoy's abilities or allegiance.
    const int chance = calcChance(envoy);
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    envoy->setWork(true);
    updateStatus();
    DiplomacyEnvoy::bonus(this, envoy);
    // Drawn after the bonus and before the test for the player's nation, so both paths use up the
    // same random numbers to this point.
    const int roll = Util::Utility::random(100);
    Nation::Nation* target = getNationDatabase()->getNationByID(targetNationID);
    // The player's nation decides for itself. Without a player the ID is 0, and validate() has
    // required a target above 0, so an all-computer game never asks.
    if (targetNationID == getPlayerNationID()) {
        // validate() has passed, and it needs isMoney(), which is false without a nation; so
        // nation is not null here.
        const std::string question = Util::Utility::format(resultText(9), nation->getName());
        DiplomacyEnvoy::askPlayer(this, question, [this](bool yes) {
            // A No changes nothing further: the relation stays as it was, and the cost and the
            // envoy's month are already spent.
            if (yes) commit();
            setPhase(Phase::FinishStay);
        });
        return;
    }
    // Equality wins, so with rolls of 0 to 99 a chance of 67 succeeds 68 times in 100, and a
    // chance of 0 can still succeed on a roll of 0.
    const bool accepted = chance >= roll;
    std::string text = Util::Utility::format(resultText(7), target->getName());
    if (accepted) {
        text = Util::Utility::format(resultText(8), target->getName());
        commit();
    }
    if (isPlayer()) {
        showResultMessage(text, accepted ? Colour::Green : Colour::Red);
    } else {
        logLine(":: DOUMEI TEIKETSU -> SUCCESS");
    }
    setPhase(Phase::Finish);
}

// --- breaking an alliance ----------------------------------------------------

DoumeiHaki* DoumeiHaki::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<DoumeiHaki>(nationID, castleID, commandRole);
}

bool DoumeiHaki::init(int nationID, int castleID, Role commandRole) {
    // Costs 10 money and 1 point. There is no roll: once the checks pass, the alliance ends.
    return initCommand(nationID, castleID, commandRole, 10, 1, 0.0);
}

void DoumeiHaki::error(CommandError code) {
    // The base has no text for AlreadyNormal, so it is set here after the base has switched to the
    // error phase.
    Command::error(code);
    if (code == CommandError::AlreadyNormal)
        errorMessage = Lib::LangUtil::getString("CommandErrorAlreadyNormal");
}

Command::CommandError DoumeiHaki::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    const CommandError target = envoyAndTarget(firstOfficer(), targetNationID, getNationDatabase());
    if (target != CommandError::None) return target;
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    const int acting = DiplomacyEnvoy::nationID(this);
    if (relations->isNormal(acting, targetNationID)) return CommandError::AlreadyNormal;
    // Must come before the alliance test below, which would report a tied pair as AlreadyNormal
    // instead of naming the vassalage.
    if (isTied(relations, acting, targetNationID)) return CommandError::TargetSubordination;
    // A pair whose only record carries a value has no alliance to break.
    if (!relations->isAliance(acting, targetNationID)) return CommandError::AlreadyNormal;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void DoumeiHaki::phaseInit() {
    if (DiplomacyEnvoy::refuseVassal(this)) return;
    beginCommand();
}
void DoumeiHaki::phaseDialog1() {
    DiplomacyEnvoy::pickEnvoy(this);
}
void DoumeiHaki::phaseDialog2() {
    DiplomacyEnvoy::pickTarget(this, &targetNationID);
}

void DoumeiHaki::phaseExecute() {
    if (!validate()) return;
    Human::Human* envoy = firstOfficer();
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    const int acting = DiplomacyEnvoy::nationID(this);
    const std::string text = Util::Utility::format(
        resultText(10), getNationDatabase()->getNationByID(targetNationID)->getName());
    // validate() has confirmed the alliance but not the order in which it is stored. If (acting,
    // target) does not hold it, the reversed record does. The relation value is left alone.
    if (state(relations, acting, targetNationID) == static_cast<int>(State::Aliance)) {
        relations->setState(acting, targetNationID, State::Normal);
    } else {
        relations->setState(targetNationID, acting, State::Normal);
    }
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    envoy->setWork(true);
    // Breaking an alliance trains diplomacy only; the coin toss of DiplomacyEnvoy::bonus is not
    // drawn.
    bonusHumanParam(envoy, Human::HumanParamType::Diplomacy);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, Colour::Red);
    } else {
        logLine(":: DOUMEI HAKI -> SUCCESS");
    }
    updateMapInfo();
    setPhase(Phase::Finish);
}

// --- vassalage ---------------------------------------------------------------

namespace {

// The demand's chance: diplomacy / 15 + popularity / 15 + relation / 2.
int demandChance(const Command* command, Human::Human* envoy, int target) {
    // Health, allegiance and post do not count here, so the relation weighs most. Diplomacy 80,
    // popularity 70 and relation 90 give 5 + 4 + 45 = 54.
    return envoy->getNowDiplomacy() / 15 + envoy->getNowPopularity() / 15 +
           command->getDiplomacyDatabase()->getRelationValue(DiplomacyEnvoy::nationID(command),
                                                             target) /
               2;
}

bool castlesMustFail(DatabasePipe* pipe, int nationID, int targetNationID) {
    Castle::CastleDatabase* castles = pipe->getCastleDatabase();
    const int own = castles->getCountByNationID(nationID);
    // The acting nation needs at least 10 castles and ten times as many as the target. With 30
    // castles a target holding 3 can be won, since 30 > 30 is false, while one holding 4 cannot.
    // With 9 castles no demand succeeds.
    return own < 10 || 10 * castles->getCountByNationID(targetNationID) > own;
}

// A refused demand halves the relation.
void halveRelation(Command* command, int target) {
    const int acting = DiplomacyEnvoy::nationID(command);
    // Integer division rounds down: 45 becomes 22, and 1 becomes 0.
    const int value = command->getDiplomacyDatabase()->getRelationValue(acting, target);
    command->setNationRelation(acting, target, static_cast<unsigned char>(value / 2));
}

}  // namespace

ZyuzokuYoukyu* ZyuzokuYoukyu::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<ZyuzokuYoukyu>(nationID, castleID, commandRole);
}

bool ZyuzokuYoukyu::init(int nationID, int castleID, Role commandRole) {
    // Costs 20 money and 1 point, also when the demand is refused.
    return initCommand(nationID, castleID, commandRole, 20, 1, 0.0);
}

bool ZyuzokuYoukyu::isMustFailed(DatabasePipe* pipe, int nationID, int targetNationID) {
    // Only the castle counts matter for this demand; the annexation's test of the same name also
    // requires an existing vassalage.
    return castlesMustFail(pipe, nationID, targetNationID);
}

void ZyuzokuYoukyu::error(CommandError code) {
    Command::error(code);
    if (code == CommandError::NotAliance)
        errorMessage = Lib::LangUtil::getString("CommandErrorNotAliance");
}

Command::CommandError ZyuzokuYoukyu::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    const CommandError target = envoyAndTarget(firstOfficer(), targetNationID, getNationDatabase());
    if (target != CommandError::None) return target;
    const int head = getNationDatabase()->getNationByID(targetNationID)->getHeadID();
    // A target whose head is not among the officers cannot be asked, and counts as not selected.
    if (getHumanDatabase()->getHumanByID(head) == nullptr) return CommandError::NotSelected;
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    const int acting = DiplomacyEnvoy::nationID(this);
    if (isTied(relations, acting, targetNationID)) return CommandError::TargetSubordination;
    // The test before this one covers a tie between the two nations; this one also refuses a
    // target that is the vassal of some third nation.
    if (relations->isSubordination(targetNationID)) return CommandError::TargetSubordination;
    // Vassalage can only be demanded of an ally, so an alliance has to be made first.
    if (!relations->isAliance(acting, targetNationID)) return CommandError::NotAliance;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void ZyuzokuYoukyu::phaseInit() {
    if (DiplomacyEnvoy::refuseVassal(this)) return;
    beginCommand();
}
void ZyuzokuYoukyu::phaseDialog1() {
    DiplomacyEnvoy::pickEnvoy(this);
}
void ZyuzokuYoukyu::phaseDialog2() {
    DiplomacyEnvoy::pickTarget(this, &targetNationID);
}

// Makes the target a vassal. Its earlier ties are cleared first, then the new one is written; in
// the reverse order the loop would wipe out the new tie as well.
void ZyuzokuYoukyu::commit() {
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    for (int i = 0; i < relations->getCount(); ++i) {
        Diplomacy::Diplomacy* record = relations->getAliance(static_cast<unsigned>(i));
        const int s = record->getDiplomacyState();
        const bool involves =
            record->getNationID() == targetNationID || record->getNationID2() == targetNationID;
        // Applies to the target's records with every nation, so its own vassals become free too.
        // States outside 1 to 3 are left as they are.
        if (involves && s >= 1 && s <= 3) record->setDiplomacyState(State::Normal);
    }
    const int acting = DiplomacyEnvoy::nationID(this);
    // The acting nation is the master: state 2 when it is stored first, state 3 when the target
    // is. isVassalOf reads the tie in the same way.
    writeTie(relations, acting, targetNationID, State::SubordinateSecond, State::SubordinateFirst);
    // Submission costs goodwill just as a refusal does, so the relation is halved on both
    // outcomes.
    halveRelation(this, targetNationID);
    updateRelationMap();
}

void ZyuzokuYoukyu::phaseExecute() {
    if (!validate()) return;
    Human::Human* envoy = firstOfficer();
    const int acting = DiplomacyEnvoy::nationID(this);
    // Drawn before the castle test, so a number is used up even when the demand cannot succeed.
    const int roll = Util::Utility::random(100);
    // The chance must exceed the roll, unlike the alliance, where equality is enough: 54 wins on
    // rolls of 0 to 53, and a chance of 0 never wins.
    const bool success = !isMustFailed(getPipe(), acting, targetNationID) &&
                         demandChance(this, envoy, targetNationID) > roll;
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    envoy->setWork(true);
    updateStatus();
    Nation::Nation* target = getNationDatabase()->getNationByID(targetNationID);
    // From here the player's answer counts and the computed success does not. The cost and the
    // envoy's month are already spent, so a No returns neither.
    if (targetNationID == getPlayerNationID()) {
        const std::string question = Util::Utility::format(resultText(13), target->getName());
        DiplomacyEnvoy::askPlayer(this, question, [this, envoy](bool yes) {
            if (yes) {
                commit();
                DiplomacyEnvoy::bonus(this, envoy);
            } else {
                halveRelation(this, targetNationID);
            }
            setPhase(Phase::FinishStay);
        });
        return;
    }
    std::string text;
    eng::Color4B colour = Colour::Red;
    if (success) {
        commit();
        text = Util::Utility::format(resultText(12), target->getName(), target->getName());
        colour = Colour::Green;
        // The envoy learns only from a demand that succeeds, whereas an alliance offer gives him
        // the chance before its outcome is known.
        DiplomacyEnvoy::bonus(this, envoy);
        executeGetAchievement(17);
        // Asked after commit(), so that the new vassal counts. When the game is cleared, its box
        // takes the place of the result line.
        if (services->isGameClear()) {
            services->executeGameClear();
            setPhase(Phase::Finish);
            return;
        }
    } else {
        halveRelation(this, targetNationID);
        text = Util::Utility::format(resultText(11), target->getName());
    }
    // showResultMessage() tests the role itself, so a computer's demand puts nothing in the
    // message bar.
    showResultMessage(text, colour);
    updateRelationMap();
    setPhase(Phase::Finish);
}

// --- leaving the master ------------------------------------------------------

ZyuzokuHaki* ZyuzokuHaki::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<ZyuzokuHaki>(nationID, castleID, commandRole);
}

bool ZyuzokuHaki::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 10, 1, 0.0);
}

void ZyuzokuHaki::error(CommandError code) {
    // The base knows neither of these two codes, so both texts are chosen here, after it has set
    // the error phase.
    Command::error(code);
    if (code == CommandError::AlreadyNormal) {
        errorMessage = Lib::LangUtil::getString("CommandErrorAlreadyNormal");
    } else if (code == CommandError::TargetNotMasterNation) {
        errorMessage = Lib::LangUtil::getString("CommandErrorTargetNotMasterNation");
    }
}

Command::CommandError ZyuzokuHaki::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    if (targetNationID <= 0) return CommandError::NotSelected;
    // The result names the target: it must be a nation.
    if (getNationDatabase()->getNationByID(targetNationID) == nullptr)
        return CommandError::NotSelected;
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    const int acting = DiplomacyEnvoy::nationID(this);
    if (relations->isNormal(acting, targetNationID)) return CommandError::AlreadyNormal;
    const int s1 = state(relations, acting, targetNationID);
    // The acting nation must be the vassal, stored either as (acting, target) in state 3 or as
    // (target, acting) in state 2. The order that does not hold the tie may give -1, so -1 passes
    // for now. With vassal 4, master 9 and only (9, 4) stored in state 2, s1 is -1 and s2 is 2,
    // and the checks go on. Had 4 been the master in (4, 9), s1 would be 2 and the command is
    // refused.
    if (s1 != -1 && s1 != 3) return CommandError::TargetNotMasterNation;
    const int s2 = state(relations, targetNationID, acting);
    if (s2 != -1 && s2 != 2) return CommandError::TargetNotMasterNation;
    // A pair whose records only carry a value is no master and vassal.
    if (s1 != 3 && s2 != 2) return CommandError::TargetNotMasterNation;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void ZyuzokuHaki::phaseInit() {
    // A vassal is the very nation that gives this command, so refuseVassal() must not be asked
    // here.
    beginCommand();
}
void ZyuzokuHaki::phaseDialog1() {
    DiplomacyEnvoy::pickEnvoy(this);
}
void ZyuzokuHaki::phaseDialog2() {
    DiplomacyEnvoy::pickTarget(this, &targetNationID);
}

void ZyuzokuHaki::phaseExecute() {
    if (!validate()) return;
    Human::Human* envoy = firstOfficer();
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    const int acting = DiplomacyEnvoy::nationID(this);
    const std::string text = Util::Utility::format(
        resultText(14), getNationDatabase()->getNationByID(targetNationID)->getName());
    // Two separate tests rather than an else: should the tie be stored in both orders, both
    // records are released.
    if (state(relations, acting, targetNationID) == 3)
        relations->setState(acting, targetNationID, State::Normal);
    if (state(relations, targetNationID, acting) == 2)
        relations->setState(targetNationID, acting, State::Normal);
    // Leaving the master destroys the relation entirely instead of halving it.
    setNationRelation(acting, targetNationID, 0);
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    envoy->setWork(true);
    bonusHumanParam(envoy, Human::HumanParamType::Diplomacy);
    if (isPlayer()) {
        showResultMessage(text, Colour::Red);
        updateStatus();
    } else {
        logLine(":: ZYUZOKU HAKI -> SUCCESS");
    }
    updateRelationMap();
    setPhase(Phase::Finish);
}

// --- annexation --------------------------------------------------------------

ShinkaYoukyu* ShinkaYoukyu::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<ShinkaYoukyu>(nationID, castleID, commandRole);
}

bool ShinkaYoukyu::init(int nationID, int castleID, Role commandRole) {
    // Costs 30 money and 1 point. The cost is paid before the outcome is known, so a refusal does
    // not return it.
    return initCommand(nationID, castleID, commandRole, 30, 1, 0.0);
}

bool ShinkaYoukyu::isMustFailed(DatabasePipe* pipe, int nationID, int targetNationID) {
    // The vassal goes first and the master second in isVassalOf, the reverse of this method's own
    // order. Without the tie the castle counts do not matter.
    if (!isVassalOf(pipe->getDiplomacyDatabase(), targetNationID, nationID)) return true;
    return castlesMustFail(pipe, nationID, targetNationID);
}

void ShinkaYoukyu::error(CommandError code) {
    Command::error(code);
    if (code == CommandError::NotTargetSubordination)
        errorMessage = Lib::LangUtil::getString("CommandErrorNotTargetSubordination");
}

Command::CommandError ShinkaYoukyu::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    const CommandError target = envoyAndTarget(firstOfficer(), targetNationID, getNationDatabase());
    if (target != CommandError::None) return target;
    // Annexation is the step after vassalage: the target must already be a vassal of the acting
    // nation itself, not of some other master.
    if (!isVassalOf(getDiplomacyDatabase(), targetNationID, DiplomacyEnvoy::nationID(this)))
        return CommandError::NotTargetSubordination;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void ShinkaYoukyu::phaseInit() {
    if (DiplomacyEnvoy::refuseVassal(this)) return;
    beginCommand();
}
void ShinkaYoukyu::phaseDialog1() {
    DiplomacyEnvoy::pickEnvoy(this);
}
void ShinkaYoukyu::phaseDialog2() {
    DiplomacyEnvoy::pickTarget(this, &targetNationID);
}

// Merges the target into the acting nation: first the tie and the money, then the castles and
// officers, and last the nation record. The record is removed at the end because its money has to
// be read while the ID can still be looked up.
void ShinkaYoukyu::commit() {
    const int acting = DiplomacyEnvoy::nationID(this);
    Diplomacy::DiplomacyDatabase* relations = getDiplomacyDatabase();
    if (isVassalOf(relations, targetNationID, acting)) relations->remove(targetNationID);
    Nation::Nation* target = getNationDatabase()->getNationByID(targetNationID);
    if (target != nullptr && nation != nullptr) {
        const int money = nation->getMoney() + target->getMoney();
        // Surplus above the ceiling is lost: 70000 and 40000 give 99999, not 110000. The target's
        // points are not carried over.
        nation->setMoney(money > kMoneyMax - 1 ? kMoneyMax : money);
    }
    Castle::CastleDatabase* castles = getCastleDatabase();
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(i));
        // Only the owner changes; the list keeps its length, so the index loop visits each castle
        // once.
        if (castle->getNationID() == targetNationID) castle->setNationID(acting);
    }
    Human::HumanDatabase* humans = getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human->getMasterID() != targetNationID) continue;
        human->setMasterID(acting);
        // Officers taken over are paid more: 40 becomes (40 + 10) * 2 = 100, and 5000 would become
        // 10020 and is held at 9999.
        const int pay = (human->getOfficialPay() + 10) * 2;
        human->setOfficialPay(pay > kPayMax - 1 ? kPayMax : pay);
    }
    // The record stays alive (the database keeps it), so its name can still
    // be read after this.
    getNationDatabase()->remove(targetNationID);
}

void ShinkaYoukyu::phaseExecute() {
    if (!validate()) return;
    Human::Human* envoy = firstOfficer();
    const int acting = DiplomacyEnvoy::nationID(this);
    const int roll = Util::Utility::random(100);
    // The castle rule can refuse the demand whatever the envoy's abilities; the chance is compared
    // with the roll only when that rule is met.
    const bool success = !isMustFailed(getPipe(), acting, targetNationID) &&
                         demandChance(this, envoy, targetNationID) > roll;
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    envoy->setWork(true);
    updateStatus();
    // Fetched before commit() removes the nation, because a lookup by ID would no longer find it
    // when the result text is made.
    Nation::Nation* target = getNationDatabase()->getNationByID(targetNationID);
    if (targetNationID == getPlayerNationID()) {
        const std::string question = Util::Utility::format(resultText(17), target->getName());
        DiplomacyEnvoy::askPlayer(this, question, [this, envoy, acting](bool yes) {
            if (!yes) {
                // A refusal halves the relation but leaves the vassalage itself in force.
                halveRelation(this, targetNationID);
                setPhase(Phase::FinishStay);
                return;
            }
            // A late Yes: the tie may have ended, or a nation gone, since the
            // question was put. Nothing then merges.
            Nation::NationDatabase* nations = getNationDatabase();
            if (nations->getNationByID(acting) == nullptr ||
                nations->getNationByID(targetNationID) == nullptr ||
                !isVassalOf(getDiplomacyDatabase(), targetNationID, acting)) {
                setPhase(Phase::FinishStay);
                return;
            }
            commit();
            DiplomacyEnvoy::bonus(this, envoy);
            // Asked after commit(), which has just removed the player's own nation.
            if (services->isGameOver()) {
                // The game-over box leads to another scene, which discards
                // the command; until then it keeps its phase.
                services->executeGameOver();
                return;
            }
            setPhase(Phase::FinishStay);
        });
        return;
    }
    std::string text;
    eng::Color4B colour = Colour::Red;
    if (success) {
        commit();
        text = Util::Utility::format(resultText(16), target->getName());
        colour = Colour::Green;
        DiplomacyEnvoy::bonus(this, envoy);
        executeGetAchievement(13);
        // The clear test needs the merged world, so it follows commit(). Returning here skips the
        // result line, as the clear box is already open.
        if (services->isGameClear()) {
            services->executeGameClear();
            setPhase(Phase::Finish);
            return;
        }
    } else {
        // Reached by a lost roll and by a failed castle rule alike; the target stays a vassal with
        // half the relation.
        halveRelation(this, targetNationID);
        text = Util::Utility::format(resultText(15), target->getName());
    }
    if (isPlayer()) {
        showResultMessage(text, colour);
    } else {
        logLine(":: SHINKA YOUKYU -> SUCCESS");
    }
    updateRelationMap();
    setPhase(Phase::Finish);
}

}  // namespace Zandrel::Vantora::Command
