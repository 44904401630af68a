/*
 * Runs the commands that decide where officers serve, whether they belong to the nation, what they
 * are paid and which post they hold. Each command is a chain of phases: phaseInit prepares it, the
 * dialog phases put the picked officers and target into fields, and phaseExecute validates again
 * before it changes officers, charges the cost, reports and sets Phase::Finish. The pickers answer
 * through callbacks, which store the choice and then set the next phase. getCommandError judges
 * the current fields, so a target filled in by a setter meets the same checks as one picked in a
 * dialog. The two posts share one implementation and differ in a constant rule table.
 */
#include "command/Personnel.h"

#include <cmath>

#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/Difficulty.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/CastlePathwayDatabase.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Command {
namespace {

// A castle may reach this number but not pass it: 6 officers at the target plus 2 chosen are
// accepted, plus 3 are refused.
constexpr int kCastleFull = 8;
constexpr int kPayMax = 9999;
constexpr int kAllegianceMax = 100;

using RowType = CommandServices::RowType;
using Choice = CommandServices::Choice;

// The texts of codes 7 and 8, shared by the commands that refuse a head and
// his heir.
void setHeadTexts(Command::CommandError code, std::string* message) {
    // Other codes leave the message as it is, so callers run Command::error first and call this
    // afterwards to replace its text.
    if (code == Command::CommandError::IsMaster) {
        *message = Lib::LangUtil::getString("CommandErrorIsMaster");
    } else if (code == Command::CommandError::IsNextMaster) {
        *message = Lib::LangUtil::getString("CommandErrorIsNextMaster");
    }
}

// 7 for a nation head, 8 for a head's child, else none.
Command::CommandError headCheck(Nation::NationDatabase* nations, Human::Human* human) {
    // The officer himself is tested before his parent, so a head whose parent is also a head gets
    // IsMaster.
    if (nations->isHead(human->getHumanID())) return Command::CommandError::IsMaster;
    if (nations->isHead(human->getParentID())) return Command::CommandError::IsNextMaster;
    return Command::CommandError::None;
}

}  // namespace

// --- move --------------------------------------------------------------------

Move* Move::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Move>(nationID, castleID, commandRole);
}

bool Move::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 0, 1, 0.0);
}

// The cache is cleared first so that a cost found by an earlier search is not reused after the map
// has changed. getCommandError reads a result of 0 as no usable road.
int Move::roadCost() {
    CastlePathway::CastlePathwayDatabase* roads = getCastlePathwayDatabase();
    roads->clearCache();
    return roads->generateCost(getCastleDatabase(), commandCastleID, targetCastleID);
}

// The order decides which refusal is reported: missing choice, full target, no road, too few
// points, then nobody free to move. Besides judging, this stores the road cost in validatedCost,
// which phaseExecute charges, so a charge must follow a validation.
Command::CommandError Move::getCommandError() {
    if (commandCastleID == 0 || targetCastleID <= 0) return CommandError::NotSelected;
    const int count = static_cast<int>(selectedContainer.size());
    if (count == 0) return CommandError::NotSelected;
    if (count + Human::HumanUtil::getCountByCastleID(getPipe(), targetCastleID) > kCastleFull)
        return CommandError::MaxHuman;
    const int cost = roadCost();
    validatedCost = cost;
    if (cost == 0) return CommandError::CannotMove;
    // The road cost is per officer: 3 officers over a road of cost 4 need 12 points.
    if (!isPoint(count * cost)) return CommandError::NotEnoughPoint;
    bool anyIdle = false;
    // One officer who has not acted is enough for the command to go ahead; phaseExecute skips the
    // others. Each is looked up again by ID, and one who is no longer in the database does not
    // count as idle.
    for (Human::Human* officer : selectedContainer) {
        Human::Human* current = getHumanDatabase()->getHumanByID(officer->getHumanID());
        if (current != nullptr && !current->getWork()) anyIdle = true;
    }
    if (!anyIdle) return CommandError::CannotMove;
    return CommandError::None;
}

void Move::phaseInit() {
    beginCommand();
}

// The pointCost set here is the price per officer handed to the next picker. The charge does not
// rely on it, since getCommandError searches the road again, so a target given through
// setTargetCastleID works too. The callback captures this, so the command has to be alive when the
// castle is chosen.
void Move::phaseDialog1() {
    std::vector<Castle::Castle*> castles;
    Castle::CastleUtil::createMoveEnableCastleList(getPipe(), &castles, getPlayerNationID(),
                                                   commandCastleID);
    openCastleSelection(Castle::CastleUtil::toCastleIDs(castles), [this](int castleID) {
        targetCastleID = castleID;
        pointCost = roadCost();
        setPhase(Phase::Dialog2);
    });
}

void Move::phaseDialog2() {
    std::vector<Human::Human*> candidates;
    Human::HumanUtil::createListByNationIDAndCastleID(getPipe(), &candidates, getPlayerNationID(),
                                                      commandCastleID, true);
    openPicker(candidates, RowType::TYPE_A, Choice::Multiple, 0, pointCost,
               [this](const std::vector<Human::Human*>& chosen) {
                   // Stored even when empty, so an earlier selection cannot linger after the
                   // refusal below.
                   selectedContainer = chosen;
                   if (chosen.empty()) {
                       error(CommandError::NotSelected);
                       return;
                   }
                   setPhase(Phase::Execute);
               });
}

void Move::phaseExecute() {
    if (!validate()) return;
    for (Human::Human* officer : selectedContainer) {
        if (officer->getWork()) continue;  // he has acted this month and stays
        // The work flag is set together with the castle, so a later move skips this officer for as
        // long as the flag stays set.
        officer->setCastleID(targetCastleID);
        officer->setWork(true);
    }
    const int count = static_cast<int>(selectedContainer.size());
    // The road cost the validation just found: nothing has moved since.
    plusPoint(-count * validatedCost);
    const std::string castleName =
        getCastleDatabase()->getCastleByID(targetCastleID)->getCastleName();
    // With several officers the message names the last one picked. Text 34 takes the count between
    // the name and the castle, so the two formats are not interchangeable.
    const std::string name = selectedContainer.back()->getName();
    const std::string text = count == 1
                                 ? Util::Utility::format(resultText(33), name, castleName)
                                 : Util::Utility::format(resultText(34), name, count, castleName);
    if (isPlayer()) {
        updateStatus();
        updateRelationMap();
        showResultMessage(text, Colour::Green);
    } else {
        logLine(":: MOVE -> SUCCESS");
    }
    setPhase(Phase::Finish);
}

// --- recruit -----------------------------------------------------------------

Touyou* Touyou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Touyou>(nationID, castleID, commandRole);
}

bool Touyou::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 20, 3, 0.0);
}

// Both truncations matter. Popularity 75 against 61 gives 7.5 + trunc(69.5) = 7.5 + 69 = 76.5,
// hence 76; without the inner one it would be 77. An ill recruiter gets 38.
int Touyou::calcChance(Human::Human* recruiter, Human::Human* candidate) {
    const float own = static_cast<float>(recruiter->getNowPopularity()) / 10.0f;
    const float theirs =
        std::trunc(100.0f - static_cast<float>(candidate->getNowPopularity()) / 2.0f);
    int chance = static_cast<int>(own + theirs);
    // Only a candidate popularity of about 200 or more brings the sum down this far, as 100 still
    // leaves 50 before the recruiter's share. There is no upper cut: 100 against 0 gives 110, or
    // 55 when ill.
    if (chance < 1) chance = 0;
    const auto state = recruiter->getState();
    if (state == Human::HumanStatus::UnhealthyA || state == Human::HumanStatus::UnhealthyB)
        chance /= 2;
    return chance;
}

// Two separate choices are needed: selectedContainer holds the recruiter and targetHumanID the
// candidate. A master ID of 0 means that the candidate serves no nation.
Command::CommandError Touyou::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    if (targetHumanID <= 0) return CommandError::NotSelected;
    // The candidate may have gone, or joined a nation, since he was chosen.
    Human::Human* candidate = getHumanDatabase()->getHumanByID(targetHumanID);
    if (candidate == nullptr || !candidate->isEnableHuman() || candidate->getMasterID() != 0)
        return CommandError::NotSelected;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void Touyou::phaseInit() {
    // When refuseFullCastle returns true the command stops here and beginCommand is not reached.
    if (refuseFullCastle()) return;
    beginCommand();
}

// The candidate is picked before the recruiter. Only his ID is kept, not the pointer, so the later
// check can look him up again and notice that he has gone.
void Touyou::phaseDialog1() {
    std::vector<Human::Human*> candidates;
    Human::HumanUtil::createRouninnListByCastleID(getPipe(), &candidates, getPlayerNationID(),
                                                  commandCastleID);
    openPicker(candidates, RowType::TYPE_A, Choice::Single, moneyCost, pointCost,
               [this](const std::vector<Human::Human*>& chosen) {
                   if (chosen.empty()) {
                       error(CommandError::NotSelected);
                       return;
                   }
                   targetHumanID = chosen.front()->getHumanID();
                   setPhase(Phase::Dialog2);
               });
}

void Touyou::phaseDialog2() {
    openOfficerPicker(RowType::TYPE_A, Choice::Single, moneyCost, pointCost, Phase::Execute);
}

// The attempt costs the same whether it works or not: the points, the recruiter's work flag and
// his popularity bonus follow in both cases, and only success changes the candidate's master.
void Touyou::phaseExecute() {
    if (!validate()) return;
    Human::Human* recruiter = firstOfficer();
    // The validation above has just found this ID in the database, so the pointer is not null
    // here.
    Human::Human* candidate = getHumanDatabase()->getHumanByID(targetHumanID);
    // Worked out before the popularity bonus below, so that bonus counts only for later attempts.
    const int chance = calcChance(recruiter, candidate);
    const bool success = Util::Utility::random(100) <= chance;
    std::string text;
    if (success) {
        text = Util::Utility::format(resultText(36), candidate->getName());
        candidate->setMasterID(nation ? nation->getNationID() : 0);
    } else {
        text = Util::Utility::format(resultText(35), candidate->getName());
    }
    plusPoint(-pointCost);
    recruiter->setWork(true);
    bonusHumanParam(recruiter, Human::HumanParamType::Popularity);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, success ? Colour::Green : Colour::Red);
        if (success) executeGetAchievement(15);
    } else {
        logLine(":: TOUYOU -> SUCCESS");
    }
    updateRelationMap();
    updateRouninnMap();
    setPhase(Phase::Finish);
}

// --- dismiss -----------------------------------------------------------------

Kaiko* Kaiko::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Kaiko>(nationID, castleID, commandRole);
}

bool Kaiko::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 0, 1, 0.0);
}

void Kaiko::error(CommandError code) {
    Command::error(code);
    setHeadTexts(code, &errorMessage);
}

// One refused officer refuses the whole list: with a head or his child among five chosen, none is
// dismissed. The points are tested first, for the full count.
Command::CommandError Kaiko::getCommandError() {
    const int count = static_cast<int>(selectedContainer.size());
    if (count == 0) return CommandError::NotSelected;
    if (!isPoint(count * pointCost)) return CommandError::NotEnoughPoint;
    for (Human::Human* officer : selectedContainer) {
        const CommandError code = headCheck(getNationDatabase(), officer);
        if (code != CommandError::None) return code;
    }
    return CommandError::None;
}

void Kaiko::phaseInit() {
    if (refuseFullCastle()) return;
    beginCommand();
}

// Lists officers of the whole nation, not only those at commandCastleID, so one dismissal can
// reach several castles.
void Kaiko::phaseDialog1() {
    std::vector<Human::Human*> officers;
    Human::HumanUtil::createListByNationID(getPipe(), &officers, getPlayerNationID());
    openPicker(officers, RowType::TYPE_B, Choice::Multiple, 0, 0,
               [this](const std::vector<Human::Human*>& chosen) {
                   selectedContainer = chosen;
                   if (chosen.empty()) {
                       error(CommandError::NotSelected);
                       return;
                   }
                   setPhase(Phase::Execute);
               });
}

void Kaiko::phaseExecute() {
    if (!validate()) return;
    for (Human::Human* officer : selectedContainer) {
        // The integer division drops the remainder: 100 becomes 33, and 2 becomes 0.
        officer->setAllegiance(static_cast<unsigned char>(officer->getAllegiance() / 3));
        officer->rouninn();
    }
    // The size is cast to int before the minus is applied, because negating the unsigned size
    // would wrap to a huge number.
    plusPoint(-static_cast<int>(selectedContainer.size()) * pointCost);
    updateRouninnMap();
    updateRelationMap();
    // However many are dismissed, the text names only the first one picked.
    const std::string text =
        Util::Utility::format(resultText(37), selectedContainer.front()->getName());
    if (isPlayer()) {
        // The points paid show at once.
        updateStatus();
        showResultMessage(text, Colour::Red);
        executeGetAchievement(5);
    } else {
        logLine(":: KAIKO -> SUCCESS");
    }
    updateRouninnMap();
    setPhase(Phase::Finish);
}

// --- reward ------------------------------------------------------------------

Houroku* Houroku::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Houroku>(nationID, castleID, commandRole);
}

bool Houroku::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 0, 1, 0.0);
}

void Houroku::error(CommandError code) {
    Command::error(code);
    setHeadTexts(code, &errorMessage);
}

// Judges the first selected officer only. Either cap alone is enough to refuse: pay 9999 with
// allegiance 50, or allegiance 100 with pay 100. An accepted officer therefore has room for at
// least 1 more of both when the command executes.
Command::CommandError Houroku::getCommandError() {
    Human::Human* first = firstOfficer();
    if (first == nullptr) return CommandError::NotSelected;
    Human::Human* officer = getHumanDatabase()->getHumanByID(first->getHumanID());
    if (officer == nullptr) return CommandError::NotSelected;
    const CommandError head = headCheck(getNationDatabase(), officer);
    if (head != CommandError::None) return head;
    if (officer->getOfficialPay() > kPayMax - 1 || officer->getAllegiance() > kAllegianceMax - 1)
        return CommandError::AlreadyMax;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void Houroku::phaseInit() {
    beginCommand();
}

void Houroku::phaseDialog1() {
    // One officer: the picker's totals then match what is charged.
    openOfficerPicker(RowType::TYPE_B, Choice::Single, 0, pointCost, Phase::Execute);
}

void Houroku::phaseExecute() {
    if (!validate()) return;
    Human::Human* officer = getHumanDatabase()->getHumanByID(firstOfficer()->getHumanID());
    const int pay = officer->getOfficialPay();
    // The added 1 keeps the raise above zero for pay below 12. Pay 240 gives 20 + 1 = 21, so the
    // new pay is 261.
    int raise = pay / 12 + 1;
    if (pay + raise > kPayMax) {
        // The raise is cut to what was really added, because the message reports it: pay 9500
        // would earn 792 but receives 499.
        raise = kPayMax - pay;
        officer->setOfficialPay(kPayMax);
    } else {
        officer->setOfficialPay(pay + raise);
    }
    // Reads the pay after the raise, so the new amount sets the gain: 261 / 20 + 3 = 16.
    int gain = officer->getOfficialPay() / 20 + 3;
    // Difficulty adjusts the gain for the player only; computer nations keep the plain value.
    if (isPlayer() && getPlayerAttribute() != nullptr) {
        gain = Difficulty::Difficulty::getHourokuValue(getPlayerAttribute()->getDifficulty(),
                                                       static_cast<float>(gain));
    }
    // The sum is compared as an int before it is narrowed to unsigned char. At pay 9999 the plain
    // gain is 502, and 90 + 502 = 592 would be stored as 80 without this test.
    if (officer->getAllegiance() + gain > kAllegianceMax) {
        gain = kAllegianceMax - officer->getAllegiance();
        officer->setAllegiance(kAllegianceMax);
    } else {
        officer->setAllegiance(static_cast<unsigned char>(officer->getAllegiance() + gain));
    }
    plusPoint(-pointCost);
    const std::string text = Util::Utility::format(resultText(38), officer->getName(), raise, gain);
    if (isPlayer()) {
        showResultMessage(text, Colour::White);
    } else {
        logLine(":: HOUROKU -> SUCCESS");
    }
    setPhase(Phase::Finish);
}

// --- posts -------------------------------------------------------------------

bool PostCommand::initPost(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 0, 1, 0.0);
}

// The texts are layered: the base message, then the head texts, then the post refusals, where each
// later step replaces the message only for its own codes.
void PostCommand::error(CommandError code) {
    Command::error(code);
    setHeadTexts(code, &errorMessage);
    if (code == CommandError::AlreadyPost) {
        errorMessage = Lib::LangUtil::getString("CommandErrorAlreadyPost");
    } else if (code == CommandError::MaxPost) {
        errorMessage = Lib::LangUtil::getString("CommandErrorMaxPost");
    }
}

// Walks the whole human database and matches on master and post alone. This count picks the price
// tier, while the limit in getCommandError uses the HumanUtil counts, so the two numbers need not
// agree.
int PostCommand::holderCount() const {
    if (nation == nullptr) return 0;
    Human::HumanDatabase* humans = getHumanDatabase();
    int holders = 0;
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human->getMasterID() == nation->getNationID() && human->getPost() == rule.post)
            ++holders;
    }
    return holders;
}

// phaseInit must have run first: until then maxPostCount is 0, so even a nation with no holder is
// refused with MaxPost. The costs tested here are set there too.
Command::CommandError PostCommand::getCommandError() {
    Human::Human* officer = firstOfficer();
    if (officer == nullptr) return CommandError::NotSelected;
    const int nationID = nation ? nation->getNationID() : 0;
    const int held = rule.post == Human::HumanPost::Karou
                         ? Human::HumanUtil::getKarouCount(getPipe(), nationID)
                         : Human::HumanUtil::getGunshiCount(getPipe(), nationID);
    if (held >= maxPostCount) return CommandError::MaxPost;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    // Tested after the limit and the price, so reappointing a holder in a nation already at its
    // limit reports MaxPost, not AlreadyPost.
    if (officer->getPost() == rule.post) return CommandError::AlreadyPost;
    return headCheck(getNationDatabase(), officer);
}

void PostCommand::phaseInit() {
    // Above the last tier its price holds: the tiers count holders in any
    // state, so a free post would otherwise come within reach.
    const int holders = holderCount();
    // The tiers ascend, so the last one that matches wins. With 7 Karou holders the tiers from 0,
    // 3 and 7 match in turn and leave 18 points and 1800 money.
    for (const Price& price : rule.prices) {
        if (holders >= price.fromHolders) {
            moneyCost = price.money;
            pointCost = price.point;
        }
    }
    const int rank =
        Nation::NationUtil::getNationRank(getPipe(), nation ? nation->getNationID() : 0);
    // Ranks count from 1 and the table from 0, so the rank must lie in 1..5. Rank 3 reads
    // limits[2], which is 8 for Karou and 2 for Gunshi.
    maxPostCount = rule.limits[rank - 1];
    // Comes last because the picker and the validation read the price and the limit set above.
    beginCommand();
}

void PostCommand::phaseDialog1() {
    openOfficerPicker(RowType::TYPE_A, Choice::Single, moneyCost, pointCost, Phase::Execute);
}

void PostCommand::phaseExecute() {
    if (!validate()) return;
    Human::Human* officer = firstOfficer();
    // The raise is added on top of the current pay, and setPost then replaces whatever post he
    // held.
    officer->setOfficialPay(officer->getOfficialPay() + rule.payRaise);
    officer->setPost(rule.post);
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    const std::string text = Util::Utility::format(
        resultText(static_cast<std::size_t>(rule.resultIndex)), officer->getName());
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, Colour::Green);
        // An ability other than Government falls through to intellect, so a rule that names a
        // third one needs its own case here.
        const int ability = rule.achievementAbility == Human::HumanParamType::Government
                                ? officer->getNowGovernment()
                                : officer->getNowIntellect();
        executeGetAchievement(ability >= 70 ? rule.achievementHigh : rule.achievementLow);
    } else {
        logLine(rule.debugLine);
    }
    setPhase(Phase::Finish);
}

namespace {

// PostCommand keeps only a reference to its rule, so the table must outlive the commands, as it
// does at namespace scope. A price reads as holders, points, money: {3, 15, 1300} means 15 points
// and 1300 money from 3 holders on. The first tier has to start at 0, or a nation without a holder
// would match no tier.
const PostCommand::Rule kKarouRule{
    Human::HumanPost::Karou,
    20,
    {{0, 10, 700}, {3, 15, 1300}, {7, 18, 1800}, {10, 25, 3000}, {13, 35, 4500}},
    {1, 3, 8, 16, 20},
    39,
    Human::HumanParamType::Government,
    6,
    7,
    ":: KAROU -> SUCCESS"};

// At ranks 1 and 2 a second holder is refused. Rank 5 allows three, and the last tier, from 2
// holders, is the price of the third.
const PostCommand::Rule kGunshiRule{Human::HumanPost::Gunshi,
                                    30,
                                    {{0, 40, 1500}, {1, 50, 4000}, {2, 60, 8000}},
                                    {1, 1, 2, 2, 3},
                                    40,
                                    Human::HumanParamType::Intellect,
                                    2,
                                    3,
                                    ":: GUNSHI -> SUCCESS"};

}  // namespace

Karou* Karou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Karou>(nationID, castleID, commandRole);
}
// The rule is bound at construction, since a reference member cannot be set later; init then
// supplies only the nation, castle and role.
Karou::Karou() : PostCommand(kKarouRule) {}
bool Karou::init(int nationID, int castleID, Role commandRole) {
    return initPost(nationID, castleID, commandRole);
}

Gunshi* Gunshi::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Gunshi>(nationID, castleID, commandRole);
}
Gunshi::Gunshi() : PostCommand(kGunshiRule) {}
bool Gunshi::init(int nationID, int castleID, Role commandRole) {
    return initPost(nationID, castleID, commandRole);
}

}  // namespace Zandrel::Vantora::Command
