/*
 * Carries one order of a nation from its start to its end as a small state machine. init finds the
 * services and the nation and schedules update; executeCommand enters at phaseInit, and update
 * then runs the handler of the current phase until an ending phase stops it. A player's command
 * waits in Phase::Wait while a picker is open and the picker's answer sets the next phase, whereas
 * a computer's command goes from beginCommand directly to phaseExecute. The rest are helpers for
 * the concrete commands: bounded changes to money, points and officers, and display calls passed
 * on to the services.
 */
#include "command/Command.h"

#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Command {
namespace {

constexpr int kMoneyMax = 99999;
constexpr int kPointMax = 999;
constexpr int kAbilityMax = 100;
constexpr int kAllegianceMax = 100;
constexpr int kBonusChance = 9;  // in 100

int clampTo(int value, int low, int high) {
    if (value < low) return low;
    if (value > high) return high;
    return value;
}

// Reads the ability that setAbility writes, so a new type has to be added to both switches; a type
// missing here reads as 0.
unsigned char ability(Human::Human* human, Human::HumanParamType type) {
    switch (type) {
        case Human::HumanParamType::Power:
            return human->getPower();
        case Human::HumanParamType::Diplomacy:
            return human->getDiplomacy();
        case Human::HumanParamType::Intellect:
            return human->getIntellect();
        case Human::HumanParamType::Government:
            return human->getGovernment();
        case Human::HumanParamType::Popularity:
            return human->getPopularity();
    }
    return 0;
}

void setAbility(Human::Human* human, Human::HumanParamType type, unsigned char value) {
    switch (type) {
        case Human::HumanParamType::Power:
            human->setPower(value);
            break;
        case Human::HumanParamType::Diplomacy:
            human->setDiplomacy(value);
            break;
        case Human::HumanParamType::Intellect:
            human->setIntellect(value);
            break;
        case Human::HumanParamType::Government:
            human->setGovernment(value);
            break;
        case Human::HumanParamType::Popularity:
            human->setPopularity(value);
            break;
    }
}

}  // namespace

bool Command::init(int nationID, Role commandRole) {
    if (!ObjectBase::init()) return false;
    services = CommandServices::current();
    // The database getters below use the pipe without a test, so init must fail when there is
    // none.
    if (services == nullptr || services->getPipe() == nullptr) return false;
    role = commandRole;
    // May be null for an unknown ID; init still succeeds, which is why the money and point methods
    // test nation.
    nation = getNationDatabase()->getNationByID(nationID);
    resultTexts = Lib::LangUtil::getSharedStringArray("CommandResult");
    descriptionTexts = Lib::LangUtil::getSharedStringArray("CommandDescription");
    outputCommandLog = false;
    scheduleUpdate();
    return true;
}

bool Command::initCommand(int nationID, int castleID, Role commandRole, int money, int point,
                          double rate) {
    // The costs and the rate are only stored here; nothing is charged until plusMoney or plusPoint
    // is called.
    if (!init(nationID, commandRole)) return false;
    commandCastleID = castleID;
    moneyCost = money;
    pointCost = point;
    careerChangeRate = rate;
    return true;
}

void Command::executeCommand() {
    phaseInit();
}

void Command::error(CommandError code) {
    const char* key = nullptr;
    switch (code) {
        case CommandError::NotSelected:
            key = "CommandErrorNotSelected";
            break;
        case CommandError::AlreadyMax:
            key = "CommandErrorAlreadyMax";
            break;
        case CommandError::NotEnoughMoney:
            key = "CommandErrorNotEnoughMoney";
            break;
        case CommandError::NotEnoughPoint:
            key = "CommandErrorNotEnoughPoint";
            break;
        case CommandError::MaxHuman:
            key = "CommandErrorMaxHuman";
            break;
        case CommandError::TargetSubordination:
            key = "CommandErrorTargetSubordination";
            break;
        default:
            break;
    }
    // Codes without a key leave errorMessage as it was, and the command still ends in
    // Phase::Error.
    if (key != nullptr) errorMessage = Lib::LangUtil::getString(key);
    // The text is not shown yet; the next update calls phaseError and then takes the command off
    // its parent.
    setPhase(Phase::Error);
}

Command::CommandError Command::getCommandError() {
    return static_cast<CommandError>(commandError);
}

void Command::phaseError() {
    if (!errorMessage.empty()) showResultMessage(errorMessage, Colour::Red);
}

// FinishStay counts as ended although update leaves the command in its parent, so being ended does
// not mean being removed.
bool Command::isEnded() const {
    return phase == Phase::Finish || phase == Phase::Error || phase == Phase::FinishStay;
}

void Command::update(float /*dt*/) {
    // The phase is read once per call, so a phase set by a handler is acted on at the next update.
    switch (phase) {
        case Phase::Wait:
            phaseWait();
            break;
        case Phase::Dialog1:
            phaseDialog1();
            break;
        case Phase::Dialog2:
            phaseDialog2();
            break;
        case Phase::Execute:
            phaseExecute();
            break;
        case Phase::Finish:
            phaseBeforeFinish();
            unscheduleUpdate();
            // Last, because the parent may hold the only reference and the command may be freed
            // here.
            removeFromParent();
            break;
        case Phase::Error:
            phaseError();
            unscheduleUpdate();
            removeFromParent();
            break;
        case Phase::FinishStay:
            phaseBeforeFinish();
            unscheduleUpdate();
            break;
        case Phase::None:
        case Phase::Init:
            break;
    }
}

DatabasePipe* Command::getPipe() const {
    return services ? services->getPipe() : nullptr;
}
Nation::NationDatabase* Command::getNationDatabase() const {
    return getPipe()->getNationDatabase();
}
Human::HumanDatabase* Command::getHumanDatabase() const {
    return getPipe()->getHumanDatabase();
}
Diplomacy::DiplomacyDatabase* Command::getDiplomacyDatabase() const {
    return getPipe()->getDiplomacyDatabase();
}
Castle::CastleDatabase* Command::getCastleDatabase() const {
    return getPipe()->getCastleDatabase();
}
CastlePathway::CastlePathwayDatabase* Command::getCastlePathwayDatabase() const {
    return getPipe()->getCastlePathwayDatabase();
}
Faction::FactionDatabase* Command::getFactionDatabase() const {
    return getPipe()->getFactionDatabase();
}
Country::CountryDatabase* Command::getCountryDatabase() const {
    return getPipe()->getCountryDatabase();
}
PlayerAttribute* Command::getPlayerAttribute() const {
    return services ? services->getPlayerAttribute() : nullptr;
}

int Command::getPlayerNationID() const {
    PlayerAttribute* attribute = getPlayerAttribute();
    return attribute ? attribute->getSelectNation() : 0;
}

bool Command::isMoney(int amount) const {
    return nation && nation->getMoney() >= amount;
}

bool Command::isPoint(int amount) const {
    return nation && nation->getPoint() >= amount;
}

void Command::plusMoney(int delta) {
    if (nation == nullptr) return;
    // A cost is a negative delta. The sum is clamped at both ends: 99990 + 50 gives 99999, and 30
    // - 100 gives 0, so isMoney must be asked before charging or the nation pays less than the
    // price.
    nation->setMoney(clampTo(nation->getMoney() + delta, 0, kMoneyMax));
}

void Command::plusPoint(int delta) {
    if (nation == nullptr) return;
    nation->setPoint(clampTo(nation->getPoint() + delta, 0, kPointMax));
}

void Command::bonusHumanParam(Human::Human* human, Human::HumanParamType type) {
    if (human == nullptr) return;
    // The roll must fall below 9 for anything to change, the loss of allegiance included.
    if (Util::Utility::random(100) >= kBonusChance) return;
    const int gain = Util::Utility::random(bonusMax) + 1;
    const int raised = ability(human, type) + gain;
    // The sum is an int and is capped before the cast, so it cannot wrap: 98 with a gain of 4 is
    // 102 and is stored as 100.
    setAbility(human, type,
               static_cast<unsigned char>(raised > kAbilityMax ? kAbilityMax : raised));
    // The officer pays for the gain with one point of allegiance; the test keeps an unsigned 0
    // from wrapping to 255.
    if (human->getAllegiance() > 0) {
        human->setAllegiance(static_cast<unsigned char>(human->getAllegiance() - 1));
    }
}

void Command::addFactionAllegiance(int factionID, int delta) {
    Faction::Faction* faction = getFactionDatabase()->getFactionByID(factionID);
    if (faction == nullptr) return;
    Human::HumanDatabase* humans = getHumanDatabase();
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* human = humans->getHuman(i);
        if (human->getFactionID() != factionID) continue;
        // Clamping before the cast matters for both signs: 95 + 10 is stored as 100, and 5 - 10 as
        // 0 instead of wrapping to 251.
        human->setAllegiance(
            static_cast<unsigned char>(clampTo(human->getAllegiance() + delta, 0, kAllegianceMax)));
    }
}

bool Command::isCareerChange(double rate, Human::Human* human) const {
    if (human == nullptr) return false;
    const int need = static_cast<int>(careerChangeUnit * rate);
    // The comparison is strict: with a unit of 100 and a rate of 1.5 the need is 150, so a
    // military power of 150 fails and 151 passes.
    return need < human->getMilitaryPower();
}

void Command::careerChange(double rate, Human::Human* human) {
    if (human == nullptr) return;
    const int left = static_cast<int>(human->getMilitaryPower() - careerChangeUnit * rate);
    // Once isCareerChange has passed for the same rate the remainder is not negative, for instance
    // 151 - 150 = 1; the 10 applies only when that check was not made or did not pass.
    human->setMilitaryPower(left < 0 ? 10 : left);
}

int Command::calcKarouEffect(int value) {
    // The cast drops the fraction, so 10 becomes 11.2 and then 11, and a value from 0 to 8 gains
    // nothing.
    return static_cast<int>(static_cast<double>(static_cast<float>(value)) * 1.12);
}

void Command::setNationRelation(int nationA, int nationB, unsigned char value) {
    Nation::NationDatabase* nations = getNationDatabase();
    if (nations->getNationByID(nationA) == nullptr || nations->getNationByID(nationB) == nullptr)
        return;
    getDiplomacyDatabase()->setValue(nationA, nationB, value);
}

void Command::updateStatus() {
    if (!isPlayer() || nation == nullptr) return;
    // Sends the nation's figures of this moment, so call it after plusMoney and plusPoint, which
    // do not refresh the display.
    services->showStatus(Nation::NationUtil::getNationRank(getPipe(), nation->getNationID()),
                         nation->getName(), nation->getMoney(), nation->getPoint(),
                         nation->getFame());
}

void Command::updateMapInfo() {
    updateRouninnMap();
    updateRelationMap();
}

void Command::updateRouninnMap() {
    services->updateRouninnMap();
}

void Command::updateRelationMap() {
    services->updateRelationMap();
}

void Command::createEffectUpValue(int castleID, int value) {
    // Passed on whatever the role, unlike the messages, which are held back for a computer's
    // command.
    services->showValue(castleID, true, value);
}

void Command::createEffectDownValue(int castleID, int value) {
    services->showValue(castleID, false, value);
}

void Command::updateCastleInfo(Castle::Castle* castle) {
    services->updateCastleInfo(castle);
}

void Command::executeGetAchievement(int type) {
    services->awardAchievement(type);
}

void Command::showResultMessage(const std::string& text, eng::Color4B colour) {
    // A computer command shows nothing, an error included: a pending computer
    // command would otherwise put its red line on the player's screen.
    if (!isPlayer()) return;
    services->showMessage(text, colour);
}

void Command::showSelectHumanMessage() {
    if (!isPlayer()) return;
    showResultMessage(Lib::LangUtil::getString("CommandSelectHuman"), Colour::White);
}

void Command::showLogMessage(const std::string& text) {
    services->addDebugLine(text);
}

std::string Command::resultText(std::size_t index) const {
    return resultTexts && index < resultTexts->size() ? (*resultTexts)[index] : std::string();
}

void Command::logLine(const std::string& text) {
    // Only computer commands with outputCommandLog set write lines; init starts with it off.
    if (!isPlayer() && outputCommandLog) showLogMessage(text);
}

void Command::beginCommand(Prompt prompt) {
    if (prompt == Prompt::Show) showSelectHumanMessage();
    // The computer's command runs inside this call, without waiting for an update, and the phase
    // is not changed here.
    if (!isPlayer()) {
        phaseExecute();
        return;
    }
    setPhase(Phase::Dialog1);
}

bool Command::refuseFullCastle() {
    // Up to 8 officers the order goes on; from 9 it is refused. On true the error phase is already
    // set, so the caller has only to return.
    if (Human::HumanUtil::getCountByCastleID(getPipe(), commandCastleID) <= 8) return false;
    error(CommandError::MaxHuman);
    return true;
}

bool Command::validate() {
    const CommandError code = getCommandError();
    if (code == CommandError::None) return true;
    error(code);
    return false;
}

Human::Human* Command::firstOfficer() const {
    return selectedContainer.empty() ? nullptr : selectedContainer.front();
}

void Command::openOfficerPicker(CommandServices::RowType rowType, CommandServices::Choice choice,
                                int baseMoney, int basePoint, Phase next) {
    std::vector<Human::Human*> candidates;
    // The list holds officers of the player's nation, not of the command's nation, so this path
    // suits player commands.
    Human::HumanUtil::createListByNationIDAndCastleID(getPipe(), &candidates, getPlayerNationID(),
                                                      commandCastleID, true);
    openPicker(candidates, rowType, choice, baseMoney, basePoint,
               [this, next](const std::vector<Human::Human*>& chosen) {
                   // Stored before the phase changes, so the next handler finds the officers
                   // through firstOfficer.
                   selectedContainer = chosen;
                   setPhase(next);
               });
}

void Command::openPicker(const std::vector<Human::Human*>& officers,
                         CommandServices::RowType rowType, CommandServices::Choice choice,
                         int baseMoney, int basePoint,
                         std::function<void(const std::vector<Human::Human*>&)> onChosen) {
    // Made anew for each picker and shared by its two answers.
    auto once = std::make_shared<bool>(false);
    // Set before the picker opens: if it answered during the call, setting Wait afterwards would
    // overwrite the phase of the answer.
    setPhase(Phase::Wait);
    services->pickOfficers(
        officers, rowType, choice, baseMoney, basePoint,
        guarded(once, [onChosen](const std::vector<Human::Human*>& chosen) { onChosen(chosen); }),
        guarded(once, [this]() { setPhase(Phase::Finish); }));
}

void Command::openCastleSelection(const std::vector<int>& castleIDs,
                                  std::function<void(int castleID)> onChosen) {
    auto once = std::make_shared<bool>(false);
    setPhase(Phase::Wait);
    services->selectCastles(
        castleIDs,
        guarded(once,
                [this, onChosen](const std::vector<int>& chosen) {
                    // Confirming without a castle is an error, while the second callback below
                    // ends the command quietly in Phase::Finish.
                    if (chosen.empty()) {
                        error(CommandError::NotSelected);
                        return;
                    }
                    // Only the first castle is used, even if several come back.
                    onChosen(chosen.front());
                }),
        guarded(once, [this](const std::vector<int>&) { setPhase(Phase::Finish); }));
}

}  // namespace Zandrel::Vantora::Command
