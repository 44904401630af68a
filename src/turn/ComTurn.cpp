/*
 * Plays the turn of a computer nation: it scores the nation's situation, splits its officers into
 * groups with a policy each, and lets the groups give orders. The groups built by phaseAnalysis()
 * are the state that the execute steps share, so the analysis has to run first. The steps run in a
 * fixed order, and several of them pass over officers who have already acted. An order that takes
 * time, such as a demand to the player or an invasion, is put among the pending commands and
 * switches the turn to PHASE_WAIT; phaseWait() lets the turn go on when they have ended.
 */
#include "turn/ComTurn.h"

#include <algorithm>
#include <string>

#include "command/AICommandFactory.h"
#include "command/Diplomacy.h"
#include "command/Domestic.h"
#include "command/Gungi.h"
#include "command/Personnel.h"
#include "command/Tyouhei.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "turn/SituationAnalysis.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/DiplomacyDatabase.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora::Turn {

namespace {

using Factory = Command::AICommandFactory;
using Error = Command::Command::CommandError;
using Phase = Command::Command::Phase;

// A castle holds at most this many officers, and a war council at most this
// many against one castle: the size of a single group and of a military one.
constexpr int kFullGroup = 8;
// The government and diplomacy groups of a large nation are small.
constexpr int kSmallGroup = 2;
// Groups of a large nation come in rounds of military, then two others.
constexpr int kGroupRound = 3;
// Stipends are raised for officers at or below this allegiance.
constexpr int kRaiseAllegianceBelow = 90;
// A nation this well liked (above) is asked for vassalage or annexation.
constexpr int kDemandRelation = 79;
// Above this relation the nation proposes an alliance instead of improving
// relations.
constexpr int kAllianceRelation = 80;
// Castles the government and military steps look at.
constexpr int kCastlesLooked = 5;
// Summed approval below this asks for approval work first.
constexpr float kApprovalNeeded = 80.0f;
// The enemy at most this per cent of our soldiers: the castle attacks.
constexpr float kAttackRatio = 85.0f;
// Serves twice: as the factor that turns a ratio into per cent, and as the whole that is split
// among the castles for conscription.
constexpr float kPercent = 100.0f;
// Officers with more fighting spirit than this conscript; others drill.
constexpr int kConscriptSpirit = 3999;

// An error counts as an end just like the two finish phases. In any other phase the command is
// still running and phaseWait() keeps waiting for it.
bool isEnded(Phase phase) {
    return phase == Phase::FinishStay || phase == Phase::Finish || phase == Phase::Error;
}

// Refuses both a null command and one with an error set. The error is read at the moment of the
// call, which is why executeMilitary() can also use this after running an order, to learn how it
// went.
bool validates(Command::Command* command) {
    return command && command->getCommandError() == Error::None;
}

}  // namespace

ComTurn* ComTurn::create(int nationID) {
    return eng::createAutoreleased<ComTurn>(nationID);
}

bool ComTurn::init(int id) {
    return NationTurn::init(id);
}

// Thinking and ordering happen in one call. The order matters: the analysis works on nationID and
// fills the groups, and phaseExecute() gives no orders when there are none.
void ComTurn::initTurn(int id) {
    init(id);
    toMainCastle();
    phaseAnalysis();
    phaseExecute();
}

// The groups are cleared before the pipe is tested, so without a pipe no group of an earlier
// analysis is left to act. The scores must be filled before createGroups(), which compares them to
// choose the policies.
void ComTurn::phaseAnalysis() {
    DatabasePipe* pipe = getPipe();
    PlayerAttribute* attribute = getPlayerAttribute();
    initGroups();
    if (!pipe) return;
    const AI::SituationAnalysis analysis;
    governmentScore = analysis.getGovernmentScore(nationID, attribute, pipe);
    militaryScore = analysis.getMilitaryScore(nationID, attribute, pipe);
    diplomacyScore = analysis.getDiplomacyScore(nationID, attribute, pipe);
    humanResourceScore = analysis.getHumanResourceScore(nationID, attribute, pipe);
    createGroups();
}

// The counter restarts with the list. Since createOneGroup() raises it before use, the first group
// gets ID 1.
void ComTurn::initGroups() {
    groups.clear();
    groupCounter = 0;
}

// A small nation gets one group with the policy in which it scores lower. A larger one deals its
// officers out in rounds of 8, 2 and 2: with 20 officers the groups have 8, 2, 2 and again 8
// members. At least one group comes out in either case.
void ComTurn::createGroups() {
    std::vector<Human::Human*> list;
    Human::HumanUtil::createListFromNationID(getPipe(), &list, nationID, false);
    Human::HumanGroup group;
    // A nation without officers also takes this branch and gets one group with no members, so the
    // groups are not empty when the execute steps index into them. On equal scores the policy is
    // military.
    if (static_cast<int>(list.size()) <= kFullGroup) {
        const Human::GroupPolicy policy = governmentScore.total < militaryScore.total
                                              ? Human::POLICY_GOVERNMENT
                                              : Human::POLICY_MILITARY;
        createOneGroup(&list, &group, policy, kFullGroup);
        groups.push_back(group);
    } else {
        // Decides which of the two small groups is formed first in each round. The weaker field
        // goes first and so has the better choice among the officers that the military group left
        // over.
        const bool governmentBehind =
            static_cast<double>(governmentScore.total) < diplomacyScore.total;
        for (int i = 0; !list.empty(); ++i) {
            switch (i % kGroupRound) {
                case 0:
                    createOneGroup(&list, &group, Human::POLICY_MILITARY, kFullGroup);
                    break;
                case 1:
                    createOneGroup(
                        &list, &group,
                        governmentBehind ? Human::POLICY_GOVERNMENT : Human::POLICY_DIPLOMACY,
                        kSmallGroup);
                    break;
                default:
                    createOneGroup(
                        &list, &group,
                        governmentBehind ? Human::POLICY_DIPLOMACY : Human::POLICY_GOVERNMENT,
                        kSmallGroup);
                    break;
            }
            groups.push_back(group);
        }
    }
    for (const Human::HumanGroup& formed : groups)
        addDebugMessage("group " + std::to_string(formed.groupID) + " policy " +
                        std::to_string(formed.policy) + " members " +
                        std::to_string(formed.members.size()));
}

// Fills the group with the best officers for the policy and takes them off the list. The caller
// passes the same object again for each group, so the values of the previous one are reset first.
void ComTurn::createOneGroup(std::vector<Human::Human*>* list, Human::HumanGroup* group,
                             Human::GroupPolicy policy, int maximum) {
    group->groupID = ++groupCounter;
    group->policy = policy;
    group->members.clear();
    group->militaryPowerSum = 0;
    group->cost = 0;
    // The sort is what selects the officers, because members are taken from the front of the list
    // afterwards. They also keep this order in the group, so later loops over the members begin
    // with the one sorted first.
    switch (policy) {
        case Human::POLICY_GOVERNMENT:
            std::sort(list->begin(), list->end(), Human::HumanUtil::compareGovernment);
            break;
        case Human::POLICY_DIPLOMACY:
            std::sort(list->begin(), list->end(), Human::HumanUtil::compareDiplomacy);
            break;
        case Human::POLICY_MILITARY:
            std::sort(list->begin(), list->end(), Human::HumanUtil::compareMilitaryPower);
            break;
    }
    group->sameCastle = true;
    // The last group may be smaller than the maximum: with one officer left and a maximum of 2,
    // one is taken.
    const int taken = std::min(maximum, static_cast<int>(list->size()));
    for (int i = 0; i < taken; ++i) {
        Human::Human* member = (*list)[static_cast<std::size_t>(i)];
        group->members.push_back(member);
        group->militaryPowerSum += member->getMilitaryPower();
        // The sum is the price of sending the whole group into a war council; executeMilitary()
        // compares it with the treasury.
        group->cost += Command::Gungi::getHumanCost(member);
        // Comparing with the first member is enough: one officer in a different castle clears the
        // flag for good. A group of one keeps it set.
        if (member->getCastleID() != group->members.front()->getCastleID())
            group->sameCastle = false;
    }
    // The loop in createGroups() runs until the list is empty, so it ends only because the chosen
    // members are taken off here. It also keeps an officer from landing in two groups.
    Human::removeOverlapGroupHuman(list, group);
}

// A refused move is dropped without notice: the officer stays put and the caller goes on with the
// next one.
void ComTurn::move(Human::Human* officer, int castleID) {
    Command::Move* command = Factory::createMove(nationID, castleID, officer);
    if (!validates(command)) return;
    command->executeCommand();
}

// Recruiting comes first and the military step last, so earlier steps have first call on the
// officers. Without a pipe or groups the steps are skipped and the turn simply passes on.
void ComTurn::phaseExecute() {
    pendingCommands.clear();
    if (getPipe() && !groups.empty()) {
        executeHuman();
        executeDiplomacy();
        executeGovernment();
        executeMilitary();
    }
    // One of the steps may have set PHASE_WAIT through addPendingCommand(). Overwriting it would
    // end the turn while a demand or an invasion is still open.
    if (phase != PHASE_WAIT) phase = PHASE_NEXT;
}

// One unfinished command is enough to return; the whole list is tested again at the next call. An
// empty list moves straight on to PHASE_NEXT.
void ComTurn::phaseWait() {
    for (eng::Node* command : pendingCommands) {
        if (!isPendingCommandFinished(command)) return;
    }
    // Copied first: removing a command can release the last other holder.
    const eng::RefVector<eng::Node> finished = pendingCommands;
    pendingCommands.clear();
    for (eng::Node* command : finished)
        command->removeFromParent();
    phase = PHASE_NEXT;
}

void ComTurn::addPendingCommand(eng::Node* command) {
    if (!command) return;
    pendingCommands.pushBack(command);
    // A node can have one parent, so a command that was already attached elsewhere stays there.
    // phaseWait() removes it from whichever parent it has.
    if (!command->getParent()) addChild(command);
    phase = PHASE_WAIT;
}

bool ComTurn::isPendingCommandFinished(eng::Node* node) const {
    // A command that has ended in any way does nothing more; one that failed
    // before putting its question (a vassal's proposal to the player) must
    // not hold the turn.
    auto* command = dynamic_cast<Command::Command*>(node);
    // The cast gives null for a node that is no command. Such a node counts as finished, so it
    // cannot hold the turn either.
    return !command || isEnded(command->getPhase());
}

// Tries to recruit the masterless persons castle by castle, as far as the income beyond the
// present stipends allows, and then goes through the officers in service to raise the stipends of
// those with low allegiance.
void ComTurn::executeHuman() {
    DatabasePipe* pipe = getPipe();
    std::vector<Castle::Castle*> castles;
    Castle::CastleUtil::getAreaByNationID(nationID, &castles, pipe->getCastleDatabase());
    const int stipends = Human::HumanUtil::getOfficialPayTotal(pipe, nationID);
    const int income = Nation::NationUtil::getMoney(getPlayerAttribute(), pipe, nationID);

    std::vector<Human::Human*> masterless;
    for (Castle::Castle* castle : castles) {
        masterless.clear();
        Human::HumanUtil::createRouninnListByCastleID(pipe, &masterless, nationID,
                                                      castle->getCastleID());
        if (masterless.empty()) continue;
        // The budget is spent in list order, so this sort decides who is tried first while there
        // is still money.
        std::sort(masterless.begin(), masterless.end(), Human::HumanUtil::comparePower);
        const int chosen = Human::HumanUtil::choiceGroupFromNearCastle(
            pipe, &groups, Human::POLICY_GOVERNMENT, castle, nullptr);
        const std::vector<Human::Human*> members = groups[static_cast<std::size_t>(chosen)].members;
        int budget = income - stipends;
        for (Human::Human* person : masterless) {
            for (Human::Human* member : members) {
                // Recruiting needs a member on the spot. The first one found elsewhere is ordered
                // here, and the search for this person ends with that.
                if (member->getCastleID() != castle->getCastleID()) {
                    move(member, castle->getCastleID());
                    break;
                }
                // Spending the budget down to exactly 0 is allowed. With 80 left, a stipend of 50
                // passes and leaves 30, and a following one of 40 does not. The break leaves just
                // the inner loop, so a cheaper person further down can still be taken.
                if (budget - person->getOfficialPay() < 0) break;
                Command::Touyou* recruit =
                    Factory::createTouyou(nationID, person->getHumanID(), member);
                // A refusal concerns this pair of member and person, so the next member gets a try
                // at the same person.
                if (!validates(recruit)) continue;
                recruit->executeCommand();
                budget -= person->getOfficialPay();
                addDebugMessage("recruit " + std::to_string(person->getHumanID()) + " at " +
                                std::to_string(castle->getCastleID()));
                break;
            }
        }
    }

    std::vector<Human::Human*> servants;
    // Read afresh after the recruiting instead of being taken from the groups, which were formed
    // before it.
    Human::HumanUtil::createListFromNationID(pipe, &servants, nationID, true);
    for (Human::Human* servant : servants) {
        if (servant->getAllegiance() > kRaiseAllegianceBelow) continue;
        Command::Houroku* raise = Factory::createHouroku(nationID, servant);
        if (validates(raise)) raise->executeCommand();
    }
}

// Works with the envoys of one diplomacy group in two parts: demands on nations with a very good
// relation, then an approach to a single stronger neighbour. A demand to the player stops further
// demands but not the second part.
void ComTurn::executeDiplomacy() {
    DatabasePipe* pipe = getPipe();
    Nation::NationDatabase* nations = pipe->getNationDatabase();
    Diplomacy::DiplomacyDatabase* relations = pipe->getDiplomacyDatabase();
    const int player = getPlayerAttribute() ? getPlayerAttribute()->getSelectNation() : 0;
    const int own = pipe->getHumanDatabase()->getCountMilitaryPowerByNationID(nationID);
    const int chosen =
        Human::HumanUtil::choiceGroup(pipe, &groups, Human::POLICY_DIPLOMACY, nullptr);
    const std::vector<Human::Human*> envoys = groups[static_cast<std::size_t>(chosen)].members;

    // Demands. An annexation takes its nation out of the database, so the
    // walk goes over the IDs as they were.
    std::vector<int> nationIDs;
    for (int i = 0; i < nations->getCount(); ++i)
        nationIDs.push_back(nations->getNation(static_cast<unsigned int>(i))->getNationID());
    // Set when a demand has gone to the player, whose answer comes later. The remaining nations
    // then get no demand this turn.
    bool waiting = false;
    for (int target : nationIDs) {
        if (waiting) break;
        if (!nations->getNationByID(target)) continue;
        if (relations->getRelationValue(nationID, target) <= kDemandRelation) continue;
        for (Human::Human* envoy : envoys) {
            if (envoy->getWork()) continue;
            if (!Command::ShinkaYoukyu::isMustFailed(pipe, nationID, target)) {
                Command::ShinkaYoukyu* demand = Factory::createShinka(nationID, target, envoy);
                // Ends the attempts on this nation, not just this envoy's; the walk continues with
                // the next nation.
                if (!validates(demand)) break;
                demand->executeCommand();
                addDebugMessage("annexation demand to " + std::to_string(target));
                if (target == player) {
                    addPendingCommand(demand);
                    waiting = true;
                    break;
                }
            }
            // Vassalage is demanded just from a nation with which a treaty exists, in addition to
            // the relation value tested above.
            if (relations->isAliance(nationID, target) &&
                !Command::ZyuzokuYoukyu::isMustFailed(pipe, nationID, target)) {
                Command::ZyuzokuYoukyu* demand = Factory::createZyuuzoku(nationID, target, envoy);
                if (!validates(demand)) break;
                demand->executeCommand();
                addDebugMessage("vassalage demand to " + std::to_string(target));
                if (target == player) {
                    addPendingCommand(demand);
                    waiting = true;
                    break;
                }
            }
        }
    }

    // Treaties with the one stronger neighbour without a treaty.
    std::vector<int> neighbours;
    Nation::NationUtil::createListNeighborhoodNationID(pipe, &neighbours, nationID);
    std::vector<int> stronger;
    for (int neighbour : neighbours) {
        // Both tests must hold: no treaty state between the two, and strictly more soldiers than
        // our own. An equally strong neighbour does not count as stronger.
        if (relations->getStateByNationID(nationID, neighbour, false) == 0 &&
            pipe->getHumanDatabase()->getCountMilitaryPowerByNationID(neighbour) > own)
            stronger.push_back(neighbour);
    }
    if (stronger.empty()) return;
    // Needs two or more neighbours with exactly one stronger among them. With 500 soldiers of our
    // own, neighbours of 300 and 900 single out the second; neighbours of 600 and 900 give two
    // candidates and nothing is done.
    if (neighbours.size() <= 1 || stronger.size() != 1) return;
    const int target = stronger.front();
    // A relation of 80 still leads to improvement work, 81 to a proposal. In the first case each
    // envoy gets an order, and one refusal does not stop the others.
    if (relations->getRelationValue(nationID, target) <= kAllianceRelation) {
        addDebugMessage("improve relations with " + std::to_string(target));
        for (Human::Human* envoy : envoys) {
            Command::Kankeikaizen* improve = Factory::createKankeiKaizen(nationID, target, envoy);
            if (validates(improve)) improve->executeCommand();
        }
        return;
    }
    addDebugMessage("alliance proposal to " + std::to_string(target));
    for (Human::Human* envoy : envoys) {
        Command::DoumeiTeiketsu* propose = Factory::createDoumeiTeiketsu(nationID, target, envoy);
        if (!validates(propose)) continue;
        propose->executeCommand();
        // The player is asked once and the turn waits for the answer. With a computer nation the
        // loop goes on, so the other envoys may propose too.
        if (target == player) {
            addPendingCommand(propose);
            return;
        }
    }
}

// Picks one field that needs work and sets the groups to it at a few castles. Officers standing
// elsewhere are just ordered to move to the castle, while those already there do the work.
void ComTurn::executeGovernment() {
    DatabasePipe* pipe = getPipe();
    const AI::GOVERNMENT_SCORE& g = governmentScore;
    AI::SituationAnalysis::Condition condition;
    // The first matching test wins, so the order is a ranking. With approval 240, town 300, farms
    // 250 and food 270, approval is high enough, town is not below farms, but farms are below
    // food, so farms are chosen. If all values are equal and approval is at least 80, no test
    // matches and the step ends without orders.
    if (g.approvalRate < kApprovalNeeded)
        condition = AI::SituationAnalysis::CONDITION_APPROVAL;
    else if (g.townValue < g.farms)
        condition = AI::SituationAnalysis::CONDITION_TOWN;
    else if (g.farms < g.foodRate)
        condition = AI::SituationAnalysis::CONDITION_FARMS;
    else if (g.foodRate < g.durabilityRate)
        condition = AI::SituationAnalysis::CONDITION_FOOD;
    else if (g.durabilityRate < g.approvalRate)
        condition = AI::SituationAnalysis::CONDITION_DURABILITY;
    else
        return;
    addDebugMessage("government condition " + std::to_string(condition));

    std::vector<Castle::Castle*> castles;
    const AI::SituationAnalysis analysis;
    analysis.getCastleByCondition(getPlayerAttribute(), pipe, nationID, condition, &castles,
                                  kCastlesLooked);
    // Collects the IDs of the groups already chosen and is handed to each further choice, so that
    // the castles can be spread over different groups.
    std::vector<int> used;
    for (Castle::Castle* castle : castles) {
        const int chosen = Human::HumanUtil::choiceGroupFromNearCastle(
            pipe, &groups, Human::POLICY_GOVERNMENT, castle, &used);
        const Human::HumanGroup group = groups[static_cast<std::size_t>(chosen)];
        used.push_back(group.groupID);
        const int castleID = castle->getCastleID();
        for (Human::Human* member : group.members) {
            if (member->getCastleID() != castleID) {
                move(member, castleID);
                continue;
            }
            Command::Command* work = nullptr;
            switch (condition) {
                case AI::SituationAnalysis::CONDITION_DURABILITY:
                    work = Factory::createShiroFushin(nationID, castleID, member);
                    break;
                case AI::SituationAnalysis::CONDITION_FOOD:
                    work = Factory::createHyourouBichiku(nationID, castleID, member);
                    break;
                case AI::SituationAnalysis::CONDITION_FARMS:
                    work = Factory::createNousagyou(nationID, castleID, member);
                    break;
                case AI::SituationAnalysis::CONDITION_TOWN:
                    work = Factory::createMachiToushi(nationID, castleID, member);
                    break;
                case AI::SituationAnalysis::CONDITION_APPROVAL:
                    work = Factory::createShijijyoushou(nationID, castleID, member);
                    break;
            }
            // Only a lack of money replaces the work with trade at the same castle. With any other
            // error the first order is kept.
            if (work && work->getCommandError() == Error::NotEnoughMoney)
                work = Factory::createKoueki(nationID, castleID, member);
            if (work) work->executeCommand();
        }
    }
}

// Sends military groups to the threatened castles first, then gives conscription or drill to the
// officers who have not acted, and finally looks for an invasion to start. The war councils have
// to come before executeBattle(), which needs persons ordered against the target.
void ComTurn::executeMilitary() {
    DatabasePipe* pipe = getPipe();
    std::vector<AI::SafetyCastleInfo> threats;
    const AI::SituationAnalysis analysis;
    analysis.getSafetyCastleByCondition(getPlayerAttribute(), pipe, nationID, &threats,
                                        kCastlesLooked);
    const auto military = static_cast<std::size_t>(std::count_if(
        groups.begin(), groups.end(),
        [](const Human::HumanGroup& group) { return group.policy == Human::POLICY_MILITARY; }));
    Nation::Nation* nation = pipe->getNationDatabase()->getNationByID(nationID);
    std::vector<int> used;
    // Each threat takes a military group of its own, so the smaller number ends the loop: with 2
    // such groups and 5 threats, the first two threats are handled.
    for (std::size_t i = 0; i < std::min(military, threats.size()); ++i) {
        const AI::SafetyCastleInfo& threat = threats[i];
        const int chosen = Human::HumanUtil::choiceGroupFromNearCastle(
            pipe, &groups, Human::POLICY_MILITARY, threat.castle, &used);
        // A reference, unlike the copy in executeGovernment(): the target set below must reach the
        // stored group, because executeBattle() reads it from there.
        Human::HumanGroup& group = groups[static_cast<std::size_t>(chosen)];
        used.push_back(group.groupID);
        // The treasury as it stands now: the councils of an earlier threat
        // have been paid from it.
        const int money = nation ? nation->getMoney() : 0;
        // A target without soldiers may be attacked by a scattered group; otherwise all members
        // must share a castle. Against 1000 of our soldiers, 850 enemies make 85 per cent and are
        // attacked, 860 are not. The casts matter, since integer division would turn every ratio
        // below 1 into 0. A treasury that exactly covers the group's cost is enough.
        const bool attacks = threat.difference >= 1 &&
                             (threat.enemyPower == 0 || group.sameCastle) &&
                             static_cast<float>(threat.enemyPower) /
                                     static_cast<float>(threat.ownPower) * kPercent <=
                                 kAttackRatio &&
                             money >= group.cost;
        const int target = threat.targetCastle->getCastleID();
        if (attacks) {
            group.targetCastleID = target;
            addDebugMessage("war council against " + std::to_string(target));
        }
        const int castleID = threat.castle->getCastleID();
        const std::vector<Human::Human*> members = group.members;
        for (Human::Human* member : members) {
            // A member standing elsewhere just gets the move, even in an attack; the councils are
            // held by those already in the castle.
            if (member->getCastleID() != castleID) {
                move(member, castleID);
            } else if (attacks) {
                Command::Gungi* council = Factory::createGungi(nationID, target, member);
                if (validates(council)) council->executeCommand();
            }
        }
    }

    // Conscription or drill for every officer who has not acted; trade while
    // neither has run yet this step.
    const int castleCount = pipe->getCastleDatabase()->getCountByNationID(nationID);
    // Each castle gets an equal part of the whole: 4 castles give 25 each. The test keeps a nation
    // without castles from dividing by zero.
    const float share = castleCount > 0 ? kPercent / static_cast<float>(castleCount) : 0.0f;
    // Shared by all groups and not set back. Once one officer has conscripted or drilled, no later
    // officer trades in this step.
    bool ran = false;
    for (std::size_t g = 0; g < groups.size(); ++g) {
        const std::vector<Human::Human*> members = groups[g].members;
        for (Human::Human* member : members) {
            if (member->getWork()) continue;
            // A spirit of 4000 leads to conscription, 3999 to drill. The cast is needed because
            // the two factory calls return different pointer types, which must meet in the common
            // base.
            Command::Command* order = member->getFightingSpirit() > kConscriptSpirit
                                          ? static_cast<Command::Command*>(Factory::createTyouhei(
                                                nationID, share, member, nullptr))
                                          : Factory::createRenpei(nationID, member);
            bool done = false;
            // Run first and tested afterwards, so an error that arises during the order also
            // counts as failure and leads to the drill below.
            if (order) order->executeCommand();
            if (validates(order)) {
                done = true;
            } else {
                // A second chance with a newly created order, for instance when conscription
                // failed for an officer with high spirit.
                Command::Renpei* drill = Factory::createRenpei(nationID, member);
                if (validates(drill)) {
                    drill->executeCommand();
                    done = true;
                }
            }
            if (done) ran = true;
            if (!ran) {
                Command::Koueki* trade =
                    Factory::createKoueki(nationID, member->getCastleID(), member);
                if (trade) trade->executeCommand();
            }
        }
    }
    // Must stay last: the invasion depends on the targets and councils set above.
    executeBattle();
}

// Starts at most one invasion: the first group whose target passes all tests gets it, and the
// function returns. Groups that fail a test are passed over, so a later group can still attack.
void ComTurn::executeBattle() {
    DatabasePipe* pipe = getPipe();
    for (const Human::HumanGroup& group : groups) {
        const int target = group.targetCastleID;
        // 0 marks a group that was given no target, so no castle may have this ID.
        if (target == 0) continue;
        const bool standsThere =
            std::any_of(group.members.begin(), group.members.end(),
                        [target](Human::Human* member) { return member->getCastleID() == target; });
        if (standsThere) continue;
        // Nobody ordered against the castle: an invasion would have no
        // attackers.
        std::vector<Human::Human*> attackers;
        Human::HumanUtil::createShinkouHuman(pipe, &attackers, nationID, target);
        if (attackers.empty()) continue;
        // The callback keeps a bare pointer to this turn, so the turn has to outlive the invasion.
        // It sets the waiting phase again whenever the invasion calls it.
        Command::Shinkou* invasion =
            Factory::createShinkou(nationID, target, [this] { phase = PHASE_WAIT; });
        if (!validates(invasion)) continue;
        invasion->executeCommand();
        // From here phaseWait() holds the turn until the invasion has ended and then detaches it.
        addPendingCommand(invasion);
        addDebugMessage("invasion of " + std::to_string(target));
        return;
    }
}

}  // namespace Zandrel::Vantora::Turn
