/*
 * Runs the plots a nation can order: four against an officer of another nation, two against a
 * castle, and one command that raises the nation's own fame. A plot passes through phaseInit, a
 * dialog for the target, a dialog for the agent and phaseExecute; the fame command has no target
 * and goes from its first dialog straight to execution. OfficerPlot and CastlePlot hold that
 * shared course, steered by a Rule constant, while the subclasses supply only the effect through
 * carryOut or readValue and writeValue. The target's ID is kept between phases and looked up again
 * when needed, so getCommandError tests it afresh.
 */
#include "command/Plots.h"

#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "rules/CastleUtil.h"
#include "rules/Difficulty.h"
#include "rules/HumanUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Command {
namespace {

using RowType = CommandServices::RowType;
using Choice = CommandServices::Choice;

constexpr int kCastleOptionFoils = 3;  // the castle option that foils plots
constexpr int kFollowers = 8;          // faction members who follow a rebel

// The acting nation's ID; 0 for none.
int actingID(const Nation::Nation* nation) {
    return nation ? nation->getNationID() : 0;
}

// The plot factor of the player's difficulty (not for the computer).
int scaledForPlayer(const Command* command, int value) {
    PlayerAttribute* attribute = command->getPlayerAttribute();
    if (!command->isPlayer() || attribute == nullptr) return value;
    // Gishin and MuhonKousaku pass their small integer strengths through here and raise a negative
    // result to 0 themselves, so this function sets no lower bound.
    return Difficulty::Difficulty::getGishinValue(attribute->getDifficulty(),
                                                  static_cast<float>(value));
}

// A plot keeps a reference to its rule, not a copy, so these constants must outlive the plots; at
// namespace scope they do. Among the four officer rules, only kShuugekiRule accepts a head or a
// head's child as target, and only kGishinRule leaves out the check for a full castle.
const OfficerPlot::Rule kNaiouRule{
    80, 3, true, true, RowType::TYPE_B, RowType::TYPE_A, ":: NAIOU -> SUCCESS"};
const OfficerPlot::Rule kGishinRule{
    60, 3, false, true, RowType::TYPE_A, RowType::TYPE_B, ":: DOUMEI GISHIN -> SUCCESS"};
const OfficerPlot::Rule kShuugekiRule{
    100, 6, true, false, RowType::TYPE_B, RowType::TYPE_A, ":: SHUUGEKI DOKUMORI -> SUCCESS"};
const OfficerPlot::Rule kMuhonRule{
    150, 5, true, true, RowType::TYPE_B, RowType::TYPE_A, ":: MUHON KOUSAKU -> SUCCESS"};
// The fourth number is the lowest draw of random(3) that succeeds. With 2 only the draw 2 does,
// one chance in three; with the 1 of kKaritaRule the draws 1 and 2 do, two chances in three.
const CastlePlot::Rule kMinshuuRule{true, 27, 28, 2, ":: MINSHUU SENDOU -> SUCCESS"};
const CastlePlot::Rule kKaritaRule{false, 29, 30, 1, ":: KARITA -> SUCCESS"};

}  // namespace

// --- plots against officers --------------------------------------------------

bool OfficerPlot::initPlot(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, rule.moneyCost, rule.pointCost, 0.0);
}

// The base call comes first, so that the two texts set here replace whatever message it leaves.
// Plots that accept heads never return these two codes from getCommandError and keep the base
// behaviour.
void OfficerPlot::error(CommandError code) {
    Command::error(code);
    if (!rule.refusesHeads) return;
    if (code == CommandError::IsMaster) {
        errorMessage = Lib::LangUtil::getString("CommandErrorIsMaster");
    } else if (code == CommandError::IsNextMaster) {
        errorMessage = Lib::LangUtil::getString("CommandErrorIsNextMaster");
    }
}

// Returns the first reason that applies: no agent, then an unusable target, then money, then
// points. The target is read again from the database because only his ID was stored, and he may
// have changed since he was picked.
Command::CommandError OfficerPlot::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    if (targetHumanID <= 0) return CommandError::NotSelected;
    Human::Human* target = getHumanDatabase()->getHumanByID(targetHumanID);
    if (target == nullptr || !target->isEnableHuman()) return CommandError::NotSelected;
    // A target who meanwhile serves no nation, or the acting one, is no
    // target any more.
    Nation::NationDatabase* nations = getNationDatabase();
    if (nations->getNationByID(target->getMasterID()) == nullptr ||
        target->getMasterID() == actingID(nation))
        return CommandError::NotSelected;
    if (rule.refusesHeads) {
        // Being a head is tested on the target's own ID, being a head's child on his parent's ID.
        // A child who is himself a head is therefore reported as IsMaster.
        if (nations->isHead(target->getHumanID())) return CommandError::IsMaster;
        if (nations->isHead(target->getParentID())) return CommandError::IsNextMaster;
    }
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void OfficerPlot::phaseInit() {
    // A refusal ends the phase before beginCommand, so no picker opens for a castle that is too
    // full.
    if (rule.checksCapacity && refuseFullCastle()) return;
    beginCommand();
}

void OfficerPlot::phaseDialog1() {
    std::vector<Human::Human*> targets;
    Human::HumanUtil::createHumanListByNeighborhoodCastleId(getHumanDatabase(), getNationDatabase(),
                                                            getCastlePathwayDatabase(), &targets,
                                                            getPlayerNationID(), commandCastleID);
    // Choosing a target costs nothing, so zeros are passed here; phaseDialog2 passes the real
    // costs with the agent picker. The callback runs later and writes to this plot, which must
    // still exist by then.
    openPicker(targets, rule.targetRows, Choice::Single, 0, 0,
               [this](const std::vector<Human::Human*>& chosen) {
                   if (chosen.empty()) {
                       error(CommandError::NotSelected);
                       return;
                   }
                   targetHumanID = chosen.front()->getHumanID();
                   setPhase(Phase::Dialog2);
               });
}

void OfficerPlot::phaseDialog2() {
    openOfficerPicker(rule.agentRows, Choice::Single, moneyCost, pointCost, Phase::Execute);
}

// Carries out the plot and settles it. Payment, the agent's work mark and his Intellect bonus come
// after carryOut and don't look at the outcome, so a failure costs and teaches as much as a
// success.
void OfficerPlot::phaseExecute() {
    // The agent and the target are used below without a null check, so a plot that fails its
    // checks has to stop here.
    if (!validate()) return;
    Human::Human* agent = firstOfficer();
    Human::Human* target = getHumanDatabase()->getHumanByID(targetHumanID);
    const Outcome outcome = carryOut(agent, target);
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    agent->setWork(true);
    bonusHumanParam(agent, Human::HumanParamType::Intellect);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(outcome.text, outcome.colour);
        // Runs with the target as carryOut left him, so a castle read from him here is the one he
        // is in after the plot.
        afterMessage(target);
    } else {
        logLine(rule.debugLine);
    }
    setPhase(Phase::Finish);
}

// Winning over.
Naiou* Naiou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Naiou>(nationID, castleID, commandRole);
}
Naiou::Naiou() : OfficerPlot(kNaiouRule) {}
bool Naiou::init(int nationID, int castleID, Role commandRole) {
    return initPlot(nationID, castleID, commandRole);
}

// The chance falls by one for each point of the target's allegiance and rises by one for each ten
// of the agent's present intellect. With allegiance 60 and intellect 85 it is 80 - 60 + 8 = 28, or
// 14 for an unhealthy agent. The roll runs from 0 to 99 and a tie succeeds, so 28 wins on 29 of
// the 100 rolls.
OfficerPlot::Outcome Naiou::carryOut(Human::Human* agent, Human::Human* target) {
    int chance = 80 - target->getAllegiance() + agent->getNowIntellect() / 10;
    if (chance <= 0) chance = 0;
    if (agent->isUnhealthy()) chance /= 2;
    const int roll = Util::Utility::random(100);
    Outcome outcome{Util::Utility::format(resultText(18), target->getName()), Colour::Red};
    if (chance >= roll) {
        outcome = {Util::Utility::format(resultText(19), target->getName()), Colour::Green};
        // The old allegiance must be read before it is overwritten, since it decides the new one.
        // Above 50 the target arrives with 10 to 19, so a loyal man distrusts his new master. From
        // 50 down, the lower it was the higher it becomes: 50 gives 40 to 50, and 0 gives 90 to
        // 100.
        const int old = target->getAllegiance();
        const int allegiance =
            old > 50 ? 10 + Util::Utility::random(10) : 90 + Util::Utility::random(11) - old;
        target->setAllegiance(static_cast<unsigned char>(allegiance));
        target->setCastleID(commandCastleID);
        target->setMasterID(actingID(nation));
    }
    return outcome;
}

// Sowing distrust.
Gishin* Gishin::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Gishin>(nationID, castleID, commandRole);
}
Gishin::Gishin() : OfficerPlot(kGishinRule) {}
bool Gishin::init(int nationID, int castleID, Role commandRole) {
    return initPlot(nationID, castleID, commandRole);
}

// There is no roll: the loss follows from the agent alone. A present intellect of 90 gives 90 / 30
// + 1 = 4 before the difficulty, the Karou post and ill health change it. Ill health halves last
// and rounds down, so a loss of 1 becomes 0.
OfficerPlot::Outcome Gishin::carryOut(Human::Human* agent, Human::Human* target) {
    int value = scaledForPlayer(this, agent->getNowIntellect() / 30 + 1);
    if (value <= 0) value = 0;
    if (agent->getPost() == Human::HumanPost::Karou) value = calcKarouEffect(value);
    if (agent->isUnhealthy()) value /= 2;
    const int allegiance = target->getAllegiance() - value;
    // The floor of 0 has to be applied before the cast: 2 - 4 would otherwise wrap round to 254 in
    // an unsigned char and make the target fiercely loyal.
    target->setAllegiance(static_cast<unsigned char>(allegiance <= 0 ? 0 : allegiance));
    // Kept for afterMessage, which runs once carryOut has returned and has no other way to learn
    // the number.
    shownValue = value;
    return {Util::Utility::format(resultText(20), target->getName(), target->getName(), value),
            Colour::Green};
}

void Gishin::afterMessage(Human::Human* target) {
    createEffectDownValue(target->getCastleID(), shownValue);
}

// Striking down.
ShuugekiDokumori* ShuugekiDokumori::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<ShuugekiDokumori>(nationID, castleID, commandRole);
}
ShuugekiDokumori::ShuugekiDokumori() : OfficerPlot(kShuugekiRule) {}
bool ShuugekiDokumori::init(int nationID, int castleID, Role commandRole) {
    return initPlot(nationID, castleID, commandRole);
}

// Three results share two texts: a foiled plot is reported in white, a failed one with the same
// text in red, and a success in green with the text of the illness drawn.
OfficerPlot::Outcome ShuugekiDokumori::carryOut(Human::Human* agent, Human::Human* target) {
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(target->getCastleID());
    Outcome outcome{Util::Utility::format(resultText(21), target->getName()), Colour::White};
    // A target in no castle has no castle guard to foil the plot.
    const int option = castle ? castle->getOption() : 0;
    // The castle option foils one plot in three here, whereas in CastlePlot it foils them all. The
    // draw is made first, so random is called the same number of times for any castle.
    if (Util::Utility::random(3) == 0 && option == kCastleOptionFoils) return outcome;
    // An agent less clever than the target has a lead of 0, not a negative one. Agent 90 against
    // target 60 gives 30 / 2 + 40 / 2 + 5 = 40; agent 50 against target 80 gives 0 + 20 / 2 + 5 =
    // 15. Both sides count with getIntellect, not with the getNowIntellect value used by Naiou and
    // Gishin.
    const int lead = agent->getIntellect() - target->getIntellect();
    int chance = (lead < 0 ? 0 : lead) / 2 + (100 - target->getIntellect()) / 2 + 5;
    if (chance <= 0) chance = 0;
    if (agent->getPost() == Human::HumanPost::Karou) chance = calcKarouEffect(chance);
    if (agent->isUnhealthy()) chance /= 2;
    // The kind of illness is drawn before the roll and even when the plot then fails; swapping the
    // two draws would change the results of a fixed random sequence.
    const int kind = Util::Utility::random(2);
    const int roll = Util::Utility::random(100);
    outcome.colour = Colour::Red;
    if (chance >= roll) {
        outcome.colour = Colour::Green;
        if (kind == 0) {
            target->setState(Human::HumanStatus::UnhealthyA);
            outcome.text = Util::Utility::format(resultText(22), target->getName());
        } else {
            target->setState(Human::HumanStatus::UnhealthyB);
            outcome.text = Util::Utility::format(resultText(23), target->getName());
        }
    }
    return outcome;
}

// Inciting.
MuhonKousaku* MuhonKousaku::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<MuhonKousaku>(nationID, castleID, commandRole);
}
MuhonKousaku::MuhonKousaku() : OfficerPlot(kMuhonRule) {}
bool MuhonKousaku::init(int nationID, int castleID, Role commandRole) {
    return initPlot(nationID, castleID, commandRole);
}

// The allegiance is set after rouninn, so that 10 is the value that remains whatever that call
// does to it. The map is refreshed last, when the change is complete.
OfficerPlot::Outcome MuhonKousaku::depart(Human::Human* target) {
    target->rouninn();
    target->setAllegiance(10);
    updateMapInfo();
    return {Util::Utility::format(resultText(24), target->getName()), Colour::Green};
}

// A success has two endings. The target simply departs if his master has at most one castle or no
// castle without officers; otherwise he founds a nation in one of the empty castles, drawn at
// random.
OfficerPlot::Outcome MuhonKousaku::carryOut(Human::Human* agent, Human::Human* target) {
    int value = scaledForPlayer(this, agent->getIntellect() / 40 + 1);
    if (value <= 0) value = 0;
    if (agent->isUnhealthy()) value /= 2;
    const int roll = Util::Utility::random(100);
    // Above allegiance 20 the agent's strength counts for nothing, and only a roll of 0 succeeds.
    // At 20 or below, an intellect of 100 gives 100 / 40 + 1 = 3 before the difficulty, which wins
    // on the rolls 0 to 3.
    if (target->getAllegiance() > 20) value = 0;
    if (value < roll) {
        // A failed attempt makes the target one point more loyal. The test stops the rise at 100.
        if (target->getAllegiance() <= 99)
            target->setAllegiance(static_cast<unsigned char>(target->getAllegiance() + 1));
        return {Util::Utility::format(resultText(25), target->getName()), Colour::Red};
    }
    const int master = target->getMasterID();
    Castle::CastleDatabase* castles = getCastleDatabase();
    if (castles->getCountByNationID(master) <= 1) return depart(target);
    std::vector<Castle::Castle*> held;
    std::vector<int> heldIDs;
    for (int i = 0; i < castles->getCount(); ++i) {
        Castle::Castle* castle = castles->getCastle(static_cast<unsigned>(i));
        if (castle->getNationID() != master) continue;
        held.push_back(castle);
        heldIDs.push_back(castle->getCastleID());
    }
    // The counts are read by position: officers[i] belongs to held[i], which holds because heldIDs
    // was filled in the same loop and the same order.
    const std::vector<int> officers = Human::HumanUtil::getCountsByCastleIDs(getPipe(), heldIDs);
    std::vector<Castle::Castle*> empty;
    for (std::size_t i = 0; i < held.size(); ++i) {
        if (officers[i] == 0) empty.push_back(held[i]);
    }
    // Without an empty castle to rise in, the target leaves as from a
    // nation of one castle.
    if (empty.empty()) return depart(target);
    // The index is valid because the list was just found not to be empty and random(n) stays below
    // n.
    Castle::Castle* castle =
        empty[static_cast<std::size_t>(Util::Utility::random(static_cast<int>(empty.size())))];
    Outcome outcome{
        Util::Utility::format(resultText(26), target->getName(), castle->getCastleName()),
        Colour::Green};
    createNewNation(getPipe(), target, castle, moneyCost + 100);
    updateMapInfo();
    return outcome;
}

// Founds the nation in an order that matters: old relation records go first, the nation is added
// before anyone is bound to its ID, and the faction is removed after its members have been
// released. If any pointer is null, nothing is changed.
void MuhonKousaku::createNewNation(DatabasePipe* pipe, Human::Human* head, Castle::Castle* castle,
                                   int money) {
    if (pipe == nullptr || head == nullptr || castle == nullptr) return;
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    const int newID = nations->getMaxNationID() + 1;
    // Records left by a nation that held the ID before would give the new
    // nation its ties: it starts with none.
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    // Counting down keeps the remaining indices valid while records are removed; counting up would
    // skip the record that moves into a freed place.
    for (int i = relations->getCount() - 1; i >= 0; --i) {
        Diplomacy::Diplomacy* record = relations->getAliance(static_cast<unsigned>(i));
        if (record->getNationID() == newID || record->getNationID2() == newID)
            relations->remove(record);
    }
    auto* founded = new Nation::Nation();
    founded->setName(Util::Utility::format(Lib::LangUtil::getString("NationNameTemplate"),
                                           head->getFamilyName()));
    founded->setNationID(newID);
    founded->setFame(static_cast<unsigned char>(5 + Util::Utility::random(15)));
    founded->setMoney(money);
    founded->setPoint(5 + Util::Utility::random(10));
    founded->setHeadID(head->getHumanID());
    // From here on isHead can find the new head, which the follower loop below depends on when it
    // spares people who lead a nation.
    nations->add(founded);
    castle->setNationID(newID);
    head->setMasterID(newID);
    head->setCastleID(castle->getCastleID());
    head->setFactionID(0);
    Faction::FactionDatabase* factions = pipe->getFactionDatabase();
    // The result serves both as the answer and as the faction's ID; with 0 he leads none and goes
    // alone.
    const int faction = factions->isFactionHead(head->getHumanID());
    if (faction == 0) return;
    Human::HumanDatabase* humans = pipe->getHumanDatabase();
    int followers = 0;
    for (int i = 0; i < humans->getCount(); ++i) {
        Human::Human* member = humans->getHuman(i);
        if (!member->isEnableHuman() || member->getFactionID() != faction) continue;
        // Released before the two tests below, so that members who stay behind also lose their tie
        // to the faction that is about to be removed.
        member->setFactionID(0);
        // A nation head keeps his nation: his people would lose their head.
        if (nations->isHead(member->getHumanID())) continue;
        // The loop goes on instead of ending, because later members must still be released. With
        // 11 members fit to follow, 8 move to the new nation and 3 stay with their master, without
        // a faction.
        if (followers == kFollowers) continue;
        member->setCastleID(castle->getCastleID());
        member->setMasterID(newID);
        ++followers;
    }
    factions->removeByFactionID(faction);
}

void MuhonKousaku::createNewNation(Human::Human* head, Castle::Castle* castle, int money) {
    createNewNation(CommandServices::current()->getPipe(), head, castle, money);
}

// --- plots against castles ---------------------------------------------------

bool CastlePlot::initPlot(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 80, 4, 0.0);
}

// Checks only that the castle still exists, not who owns it now; keeping the nation's own castles
// out is left to the list built in phaseDialog1.
Command::CommandError CastlePlot::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    if (targetCastleID <= 0 || getCastleDatabase()->getCastleByID(targetCastleID) == nullptr)
        return CommandError::NotSelected;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void CastlePlot::phaseInit() {
    if (rule.checksCapacity && refuseFullCastle()) return;
    // One flag decides both matters: a plot that skips the capacity check also starts without a
    // prompt.
    beginCommand(rule.checksCapacity ? Prompt::Show : Prompt::NoPrompt);
}

void CastlePlot::phaseDialog1() {
    std::vector<Castle::Castle*> castles;
    Castle::CastleUtil::createCastleListByNeighborhoodCastleID(getPipe(), &castles,
                                                               actingID(nation), commandCastleID);
    // Only the ID is stored, and phaseExecute looks the castle up again. The callback runs after
    // this method has returned, so the plot has to be alive until the map answers.
    openCastleSelection(Castle::CastleUtil::toCastleIDs(castles), [this](int castleID) {
        targetCastleID = castleID;
        setPhase(Phase::Dialog2);
    });
}

void CastlePlot::phaseDialog2() {
    openOfficerPicker(RowType::TYPE_A, Choice::Single, moneyCost, pointCost, Phase::Execute);
}

// Follows the same order as OfficerPlot::phaseExecute, but the effect is a loss taken from one
// number of the castle, reached through readValue and writeValue. The failure text is prepared
// first and replaced on success.
void CastlePlot::phaseExecute() {
    if (!validate()) return;
    Human::Human* agent = firstOfficer();
    Castle::Castle* castle = getCastleDatabase()->getCastleByID(targetCastleID);
    std::string text = Util::Utility::format(resultText(static_cast<std::size_t>(rule.failText)),
                                             castle->getCastleName());
    eng::Color4B colour = Colour::Red;
    const int r = Util::Utility::random(3);
    const bool foiled = r < rule.firstSuccess || castle->getOption() == kCastleOptionFoils;
    if (!foiled) {
        // A present intellect of 85 gives 85 / 10 + 1 = 9, and 4 if the agent is unhealthy.
        // Halving comes after the Karou effect and so halves that too.
        int loss = agent->getNowIntellect() / 10 + 1;
        if (agent->getPost() == Human::HumanPost::Karou) loss = calcKarouEffect(loss);
        if (agent->isUnhealthy()) loss /= 2;
        const int value = readValue(castle);
        // The loss is cut to what is there, so the value can't go below 0 and the message names
        // the true loss: 3 left against a loss of 9 is reported as 3. Karita's cast to unsigned
        // char relies on this floor.
        if (value < loss) {
            loss = value;
            writeValue(castle, 0);
        } else {
            writeValue(castle, value - loss);
        }
        text = Util::Utility::format(resultText(static_cast<std::size_t>(rule.successText)),
                                     castle->getCastleName(), loss);
        colour = Colour::Green;
    }
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    agent->setWork(true);
    bonusHumanParam(agent, Human::HumanParamType::Intellect);
    if (isPlayer()) {
        updateStatus();
        showResultMessage(text, colour);
    } else {
        logLine(rule.debugLine);
    }
    setPhase(Phase::Finish);
}

MinshuuSendou* MinshuuSendou::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<MinshuuSendou>(nationID, castleID, commandRole);
}
MinshuuSendou::MinshuuSendou() : CastlePlot(kMinshuuRule) {}
bool MinshuuSendou::init(int nationID, int castleID, Role commandRole) {
    return initPlot(nationID, castleID, commandRole);
}
int MinshuuSendou::readValue(Castle::Castle* castle) const {
    return castle->getTownValue();
}
void MinshuuSendou::writeValue(Castle::Castle* castle, int value) {
    castle->setTownValue(value);
}

Karita* Karita::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Karita>(nationID, castleID, commandRole);
}
Karita::Karita() : CastlePlot(kKaritaRule) {}
bool Karita::init(int nationID, int castleID, Role commandRole) {
    return initPlot(nationID, castleID, commandRole);
}
int Karita::readValue(Castle::Castle* castle) const {
    return castle->getFarms();
}
void Karita::writeValue(Castle::Castle* castle, int value) {
    castle->setFarms(static_cast<unsigned char>(value));
}

// --- fame --------------------------------------------------------------------

Nemawashi* Nemawashi::create(int nationID, int castleID, Role commandRole) {
    return eng::createAutoreleased<Nemawashi>(nationID, castleID, commandRole);
}

bool Nemawashi::init(int nationID, int castleID, Role commandRole) {
    return initCommand(nationID, castleID, commandRole, 700, 5, 0.0);
}

Command::CommandError Nemawashi::getCommandError() {
    if (selectedContainer.empty()) return CommandError::NotSelected;
    // Refusing at 100 keeps the increase in phaseExecute from going past that value.
    if (nation != nullptr && nation->getFame() > 99) return CommandError::AlreadyMax;
    if (!isMoney(moneyCost)) return CommandError::NotEnoughMoney;
    if (!isPoint(pointCost)) return CommandError::NotEnoughPoint;
    return CommandError::None;
}

void Nemawashi::phaseInit() {
    beginCommand();
}

void Nemawashi::phaseDialog1() {
    // Goes on to Execute directly, which is why phaseDialog2 is empty for this command.
    openOfficerPicker(RowType::TYPE_A, Choice::Multiple, moneyCost, pointCost, Phase::Execute);
}

void Nemawashi::phaseExecute() {
    if (!validate()) return;
    Human::Human* agent = firstOfficer();
    // Each term is halved by itself and rounded down. Intellect 81, government 71 and fame 60 give
    // 40 + 35 - 30 = 45, so the more famous the nation, the harder the next point is to gain.
    int chance =
        agent->getNowIntellect() / 2 + agent->getNowGovernment() / 2 - nation->getFame() / 2;
    if (chance <= 0) chance = 0;
    if (agent->getPost() == Human::HumanPost::Karou) chance = calcKarouEffect(chance);
    if (agent->isUnhealthy()) chance /= 2;
    const int roll = Util::Utility::random(100);
    std::string text = Util::Utility::format(resultText(31), 1);
    eng::Color4B colour = Colour::Red;
    if (chance >= roll) {
        text = Util::Utility::format(resultText(32), 1);
        colour = Colour::Green;
        nation->setFame(static_cast<unsigned char>(nation->getFame() + 1));
        executeGetAchievement(9);
    }
    plusMoney(-moneyCost);
    plusPoint(-pointCost);
    agent->setWork(true);
    updateStatus();
    // The agent gains in both abilities that entered the chance, whether or not the fame rose.
    bonusHumanParam(agent, Human::HumanParamType::Intellect);
    bonusHumanParam(agent, Human::HumanParamType::Government);
    if (isPlayer()) {
        showResultMessage(text, colour);
    } else {
        logLine(":: NEMAWASHI -> SUCCESS");
    }
    setPhase(Phase::Finish);
}

}  // namespace Zandrel::Vantora::Command
