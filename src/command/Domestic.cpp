/*
 * Raises one value of a castle, or the nation's money, by the work of the chosen officers.
 * DomesticCommand runs the whole course: tests, officer picker, gains, payment and report. The
 * subclasses hand it a Rule of constants and the hooks that read, write and size the value.
 * Control goes from phaseDialog1, whose picker is given Phase::Execute as the next step, to
 * phaseExecute, which goes no further unless validate() passes. Costs are per officer, so tests
 * and payment both multiply them by the size of selectedContainer.
 */
#include "command/Domestic.h"

#include "lib/Utility.h"
#include "rules/Difficulty.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/Nation.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Command {
namespace {

// Castle works and provisions stop at 999, whatever the castle's maximum.
constexpr int kStoreCap = 999;
// Cap of town value, farms and approval rate. The writers of the last two cast to unsigned char,
// which a value up to 100 fits.
constexpr int kPercentCap = 100;
// Cap of the nation's money when trade raises it.
constexpr int kMoneyCap = 99999;

// trunc(value x factor), in double.
int part(int value, double factor) {
    // The cast drops the fraction of each product on its own, so a sum of parts can fall below the
    // truncated sum: 55 x 0.3 = 16.5 gives 16 and 58 x 0.2 = 11.6 gives 11, together 27 and not
    // 28.
    return static_cast<int>(value * factor);
}

using Rule = DomesticCommand::Rule;

}  // namespace

bool DomesticCommand::initDomestic(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, rule.moneyCost, rule.pointCost,
                       rule.careerChangeRate);
}

// The order of the tests decides which error is reported when several apply. The castle must be
// looked up before isFull(), whose overrides read through the pointer.
Command::CommandError DomesticCommand::getCommandError() {
    const int workers = static_cast<int>(selectedContainer.size());
    if (workers == 0) return CommandError::NotSelected;
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(commandCastleID);
    // A command given at a castle that is not there has nothing to raise.
    if (castle == nullptr) return CommandError::NotSelected;
    if (isFull(castle)) return CommandError::AlreadyMax;
    // Money is tested for the whole group: at 50 per officer, three officers need 150.
    if (rule.testsMoney && !isMoney(workers * moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(workers * pointCost)) return CommandError::NotEnoughPoint;
    if (careerChangeRate > 0.0) {
        // Too few soldiers for the labour shows the points text, as the
        // language file words it.
        for (Human::Human* worker : selectedContainer) {
            // Labour is tested officer by officer, and the first who fails refuses the whole
            // group.
            if (!isCareerChange(careerChangeRate, worker)) return CommandError::NotEnoughPoint;
        }
    }
    return CommandError::None;
}

void DomesticCommand::phaseInit() {
    beginCommand();
}

void DomesticCommand::phaseDialog1() {
    // The picker is given the price of one officer; the multiplication by the number chosen
    // happens in the tests and in phaseExecute.
    openOfficerPicker(CommandServices::RowType::TYPE_A, CommandServices::Choice::Multiple,
                      moneyCost, pointCost, Phase::Execute);
}

// Workers are applied one after another, each to the value the previous one left. With cap 100,
// value 90 and gains of 7 and 6, the first brings 97, the second is cut to 3, and total is 10.
void DomesticCommand::phaseExecute() {
    if (!validate()) return;
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(commandCastleID);
    const int before = readValue(castle);
    int total = 0;
    for (Human::Human* worker : selectedContainer) {
        int gain = baseGain(worker, castle);
        if (rule.chiefRetainerBonus && worker->getPost() == Human::HumanPost::Karou) {
            gain = calcKarouEffect(gain);
        }
        // Halving comes after the chief retainer's bonus and truncates: 7 becomes 3. A gain of 1
        // would become 0 and is lifted back to 1, so an unhealthy worker still counts.
        if (worker->isUnhealthy()) {
            gain = gain / 2;
            if (gain <= 0) gain = 1;
        }
        const int value = readValue(castle);
        // The gain itself is cut, not just the stored value, so that total reports the real rise.
        // Workers who come after the cap is reached add 0 but are still marked as having worked
        // and still paid for.
        if (value + gain > rule.cap) {
            gain = rule.cap - value;
            writeValue(castle, rule.cap);
        } else {
            writeValue(castle, value + gain);
        }
        worker->setWork(true);
        bonusHumanParam(worker, Human::HumanParamType::Government);
        // Rolled per worker, so two officers of one faction can add 2 twice. Without factionRoll
        // no random number is drawn.
        if (rule.factionRoll && Util::Utility::random(5) == 0) {
            addFactionAllegiance(worker->getFactionID(), 2);
        }
        if (careerChangeRate > 0.0) careerChange(careerChangeRate, worker);
        total += gain;
    }
    const int workers = static_cast<int>(selectedContainer.size());
    plusMoney(-workers * moneyCost);
    plusPoint(-workers * pointCost);
    // Read after the payment. For trade the value is the same money that plusMoney changes, and
    // now equals before + total because trade's money price is 0.
    const int now = readValue(castle);
    const std::string text =
        Util::Utility::format(resultText(static_cast<std::size_t>(rule.resultIndex)),
                              castle->getCastleName(), before, now, total);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, Colour::Green);
        createEffectUpValue(commandCastleID, total);
        if (rule.refreshesCastleInfo) updateCastleInfo(castle);
        // Without achievementAlways the award waits for the command that ends exactly at the cap.
        if (rule.achievement != 0 && (rule.achievementAlways || now == rule.cap)) {
            executeGetAchievement(rule.achievement);
        }
    } else {
        logLine(rule.debugLine ? std::string(rule.debugLine) : text);
    }
    setPhase(Phase::Finish);
}

// --- castle works ------------------------------------------------------------

Shirofushin* Shirofushin::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Shirofushin>(nationID, castleID, commandRole);
}
// Labour is employed at rate 0.6 per worker. Achievement 24 needs a durability of 999, as
// achievementAlways is false.
Shirofushin::Shirofushin()
    : DomesticCommand(Rule{50, 2, 0.6, kStoreCap, true, true, true, 0, 24, false, true,
                           ":: SHIRO FUSHIN -> SUCCESS"}) {}
bool Shirofushin::init(int nationID, int castleID, Role commandRole) {
    return initDomestic(nationID, castleID, commandRole);
}
int Shirofushin::readValue(Castle::Castle* castle) const {
    return castle->getDurability();
}
void Shirofushin::writeValue(Castle::Castle* castle, int value) {
    castle->setDurability(value);
}
bool Shirofushin::isFull(Castle::Castle* castle) const {
    return castle->getDurability() >= castle->getMaxDurability() ||
           castle->getDurability() >= kStoreCap;
}
// Government 81 and allegiance 77 give 40 + 15 = 55.
int Shirofushin::baseGain(Human::Human* worker, Castle::Castle*) const {
    return worker->getNowGovernment() / 2 + part(worker->getAllegiance(), 0.2);
}

// --- provisions --------------------------------------------------------------

HyourouBichiku* HyourouBichiku::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<HyourouBichiku>(nationID, castleID, commandRole);
}
// The rate of 0.0 skips both the labour test and the careerChange() call.
HyourouBichiku::HyourouBichiku()
    : DomesticCommand(Rule{40, 2, 0.0, kStoreCap, true, true, true, 1, 4, false, true,
                           ":: HYOUROU BICHIKU -> SUCCESS"}) {}
bool HyourouBichiku::init(int nationID, int castleID, Role commandRole) {
    return initDomestic(nationID, castleID, commandRole);
}
int HyourouBichiku::readValue(Castle::Castle* castle) const {
    return castle->getFood();
}
void HyourouBichiku::writeValue(Castle::Castle* castle, int value) {
    castle->setFood(value);
}
bool HyourouBichiku::isFull(Castle::Castle* castle) const {
    return castle->getFood() >= castle->getMaxFood() || castle->getFood() >= kStoreCap;
}
// Government 75 and allegiance 62 give 22 + 12 = 34.
int HyourouBichiku::baseGain(Human::Human* worker, Castle::Castle*) const {
    return part(worker->getNowGovernment(), 0.3) + part(worker->getAllegiance(), 0.2);
}

// --- town investment ---------------------------------------------------------

MachiToushi* MachiToushi::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<MachiToushi>(nationID, castleID, commandRole);
}
// No isFull() override is needed: the inherited one compares the town value with the cap of 100.
MachiToushi::MachiToushi()
    : DomesticCommand(Rule{20, 1, 0.0, kPercentCap, true, true, true, 2, 8, false, false,
                           ":: MACHI TOUSHI -> SUCCESS"}) {}
bool MachiToushi::init(int nationID, int castleID, Role commandRole) {
    return initDomestic(nationID, castleID, commandRole);
}
int MachiToushi::readValue(Castle::Castle* castle) const {
    return castle->getTownValue();
}
void MachiToushi::writeValue(Castle::Castle* castle, int value) {
    castle->setTownValue(value);
}
int MachiToushi::baseGain(Human::Human* worker, Castle::Castle*) const {
    return part(worker->getNowGovernment(), 0.3) + part(worker->getAllegiance(), 0.2);
}

// --- farming -----------------------------------------------------------------

Nousagyou* Nousagyou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Nousagyou>(nationID, castleID, commandRole);
}
Nousagyou::Nousagyou()
    : DomesticCommand(Rule{10, 1, 0.9, kPercentCap, true, true, true, 3, 10, true, false,
                           ":: NOUSAGYOU -> SUCCESS"}) {}
bool Nousagyou::init(int nationID, int castleID, Role commandRole) {
    return initDomestic(nationID, castleID, commandRole);
}
int Nousagyou::readValue(Castle::Castle* castle) const {
    return castle->getFarms();
}
void Nousagyou::writeValue(Castle::Castle* castle, int value) {
    castle->setFarms(static_cast<unsigned char>(value));
}
// Government 87 and allegiance 90 give 8 + 4 = 12.
int Nousagyou::baseGain(Human::Human* worker, Castle::Castle*) const {
    return worker->getNowGovernment() / 10 + part(worker->getAllegiance(), 0.05);
}

// --- trade -------------------------------------------------------------------

Koueki* Koueki::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Koueki>(nationID, castleID, commandRole);
}
// Trade costs 5 points and labour but no money. It has no chief retainer bonus, faction roll or
// achievement, and its null debugLine makes a computer nation log the result text.
Koueki::Koueki()
    : DomesticCommand(
          Rule{0, 5, 1.3, kMoneyCap, false, false, false, 4, 0, false, false, nullptr}) {}
bool Koueki::init(int nationID, int castleID, Role commandRole) {
    return initDomestic(nationID, castleID, commandRole);
}
// The castle is ignored, as the money belongs to the nation; without a nation the value reads as 0
// and writes are dropped.
int Koueki::readValue(Castle::Castle*) const {
    return nation ? nation->getMoney() : 0;
}
void Koueki::writeValue(Castle::Castle*, int value) {
    if (nation) nation->setMoney(value);
}
// Town value feeds the gain, so town investment pays off here: government 72 and town value 55
// give 28 + 16 = 44. A computer nation keeps that figure; the player's is passed through the
// difficulty rule.
int Koueki::baseGain(Human::Human* worker, Castle::Castle* castle) const {
    const int gain = part(worker->getNowGovernment(), 0.4) + part(castle->getTownValue(), 0.3);
    if (!isPlayer() || getPlayerAttribute() == nullptr) return gain;
    return Difficulty::Difficulty::getKouekiValue(getPlayerAttribute()->getDifficulty(),
                                                  static_cast<float>(gain));
}

// --- popular support ---------------------------------------------------------

ShijiJyoushou* ShijiJyoushou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<ShijiJyoushou>(nationID, castleID, commandRole);
}
// The first false leaves out the chief retainer's bonus, unlike the castle works; the faction roll
// stays.
ShijiJyoushou::ShijiJyoushou()
    : DomesticCommand(Rule{50, 2, 0.0, kPercentCap, false, true, true, 5, 12, true, false,
                           ":: SHIJI JYOUSHOU -> SUCCESS"}) {}
bool ShijiJyoushou::init(int nationID, int castleID, Role commandRole) {
    return initDomestic(nationID, castleID, commandRole);
}
int ShijiJyoushou::readValue(Castle::Castle* castle) const {
    return castle->getApprovalRate();
}
void ShijiJyoushou::writeValue(Castle::Castle* castle, int value) {
    castle->setApprovalRate(static_cast<unsigned char>(value));
}
// Government 90, popularity 50 and allegiance 95 give 2 + 3 + 2 = 7.
int ShijiJyoushou::baseGain(Human::Human* worker, Castle::Castle*) const {
    return worker->getNowGovernment() / 40 + worker->getNowPopularity() / 15 +
           part(worker->getAllegiance(), 0.03);
}

}  // namespace Zandrel::Vantora::Command
