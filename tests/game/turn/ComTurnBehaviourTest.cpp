// A computer nation's turn over a small world: its officer groups, the wait
// for the commands it leaves pending, and the one invasion of a turn.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "command/AICommandFactory.h"
#include "command/Gungi.h"
#include "command/HeadlessCommandServices.h"
#include "command/Tyouhei.h"
#include "game/turn/TurnWorld.h"
#include "turn/ComTurn.h"
#include "world/HumanGroup.h"

namespace Zandrel::Vantora {
namespace {

using Command::AICommandFactory;
using Phase = Command::Command::Phase;

// Nations 1 (the player, castle 10) and 2 (castle 20), the two castles on
// one road, with the headless command services over the world.
class ComTurnWorld : public ::testing::Test {
protected:
    void SetUp() override {
        // The world has to be started before the cycle is asked for its computer turn below.
        ASSERT_TRUE(world.start(2, 1));
        world.addRoad(10, 20);
        turn = world.cycle->getComTurn();
        ASSERT_NE(turn, nullptr);
    }

    // Officers of nation 2 at castle 20 with the soldiers given.
    void officers(const std::vector<int>& soldiers, int firstID = 100) {
        // IDs run on from firstID in the order of the list, so officers({100, 200}) makes persons
        // 100 and 101.
        for (std::size_t i = 0; i < soldiers.size(); ++i) {
            Human::Human* h = world.addHuman(firstID + static_cast<int>(i), 2, 20);
            h->setMilitaryPower(soldiers[i]);
        }
    }

    // Castle 20's government total is 800, above any single officer's
    // military total: a small nation then forms a military group.
    void developCastle() {
        // Only castle 20 is changed, so the other nation's scores stay as they were. Without this
        // call the government total is 0 and nation 2 forms a government group.
        Castle::Castle* castle = world.castles()->getCastleByID(20);
        castle->setFarms(100);
        castle->setTownValue(100);
        castle->setApprovalRate(100);
        castle->setDurability(500);
        castle->setMaxDurability(1000);
        castle->setFood(500);
        castle->setMaxFood(1000);
    }

    std::vector<Human::GroupPolicy> policies() const {
        std::vector<Human::GroupPolicy> out;
        // Keeps the order of the groups, so comparing the result checks their sequence as well as
        // their policies.
        for (const Human::HumanGroup& g : turn->getGroups())
            out.push_back(g.policy);
        return out;
    }

    // The order of these members matters. The services take pointers from the world and the scope
    // takes the address of the services, so each is built after what it points to and destroyed
    // before it.
    TurnTest::CycleWorld world;
    Command::HeadlessCommandServices services{world.pipe.get(), world.attribute.get()};
    Command::CommandServices::Scope scope{&services};
    Turn::ComTurn* turn = nullptr;  // not owned: the cycle's
};

TEST_F(ComTurnWorld, GroupsByTheNumberOfOfficersAndTheScores) {
    struct Case {
        const char* name;
        int officers;  // besides the head
        bool developed;
        std::vector<Human::GroupPolicy> policies;
        std::vector<std::size_t> sizes;
    };
    using enum Human::GroupPolicy;
    // The sizes count the head, the officers do not: 19 officers and the head make 20 persons,
    // split into 8 + 2 + 2 + 8.
    const std::vector<Case> cases = {
        // Government total 0, below the military total: one government group.
        {"seven, government behind", 6, false, {POLICY_GOVERNMENT}, {7}},
        {"seven, government ahead", 6, true, {POLICY_MILITARY}, {7}},
        // More than eight: military 8, then one of two (government behind
        // diplomacy: government first).
        {"nine", 8, false, {POLICY_MILITARY, POLICY_GOVERNMENT}, {8, 1}},
        {"twenty",
         19,
         false,
         {POLICY_MILITARY, POLICY_GOVERNMENT, POLICY_DIPLOMACY, POLICY_MILITARY},
         {8, 2, 2, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<int> soldiers;
        // Six officers get 100 to 600 soldiers, so even the strongest stays below the developed
        // castle's government total of 800.
        for (int i = 0; i < c.officers; ++i)
            soldiers.push_back(100 * (i + 1));
        // The first IDs are 7000, 9000 and 20000 for groups of seven, nine and twenty. All lie
        // above 1000, which is how the clean-up below tells these officers from the heads.
        officers(soldiers, 1000 * (c.officers + 1));
        if (c.developed) developCastle();
        turn->init(2);
        turn->phaseAnalysis();
        EXPECT_EQ(policies(), c.policies);
        std::vector<std::size_t> sizes;
        std::vector<Human::Human*> everyone;
        for (std::size_t g = 0; g < turn->getGroups().size(); ++g) {
            const Human::HumanGroup& group = turn->getGroups()[g];
            // Group IDs start at 1, so the group at index 0 has ID 1.
            EXPECT_EQ(group.groupID, static_cast<int>(g) + 1);
            sizes.push_back(group.members.size());
            int sum = 0;
            int cost = 0;
            for (Human::Human* member : group.members) {
                sum += member->getMilitaryPower();
                cost += Command::Gungi::getHumanCost(member);
                everyone.push_back(member);
            }
            // The group stores its soldiers and cost as totals; both are added up again from the
            // members, so a member added or moved without updating them is noticed.
            EXPECT_EQ(group.militaryPowerSum, sum);
            EXPECT_EQ(group.cost, cost);
            EXPECT_TRUE(group.sameCastle);
        }
        EXPECT_EQ(sizes, c.sizes);
        // Nobody is in two groups.
        std::sort(everyone.begin(), everyone.end());
        // Sorting the pointers puts equal ones side by side, so finding no equal neighbours means
        // that no person was placed twice.
        EXPECT_EQ(std::adjacent_find(everyone.begin(), everyone.end()), everyone.end());
        // The next case starts from the head alone.
        for (int i = 0; i < world.humans()->getCount(); ++i) {
            Human::Human* h = world.humans()->getHuman(i);
            // Master 0 makes the person masterless, which takes him out of nation 2 without
            // removing his record.
            if (h->getHumanID() >= 1000) h->setMasterID(0);
        }
        Castle::Castle* castle = world.castles()->getCastleByID(20);
        // Undoes developCastle(), so that the undeveloped cases that follow again find the
        // government behind. Durability and food keep their values; for these two it is the
        // maximum that goes back to 0.
        castle->setFarms(0);
        castle->setTownValue(0);
        castle->setApprovalRate(0);
        castle->setMaxDurability(0);
        castle->setMaxFood(0);
    }
}

TEST_F(ComTurnWorld, ANationWithoutOfficersHasOneEmptyGroupAndAnOfficerElsewhereSplitsIt) {
    // The head is the nation's only person here, so his death leaves nobody to group. The analysis
    // must still give one group, with ID 1 and no members.
    world.humans()->getHumanByID(2)->setState(Human::HumanStatus::Dead);
    turn->init(2);
    turn->phaseAnalysis();
    ASSERT_EQ(turn->getGroups().size(), 1u);
    EXPECT_TRUE(turn->getGroups()[0].members.empty());
    EXPECT_EQ(turn->getGroups()[0].groupID, 1);

    world.humans()->getHumanByID(2)->setState(Human::HumanStatus::Normal);
    world.addHuman(100, 2, 10);  // stands at another castle
    // Runs again without init(), and there must still be just one group: the analysis replaces the
    // earlier groups and does not add to them.
    turn->phaseAnalysis();
    ASSERT_EQ(turn->getGroups().size(), 1u);
    // The head is at castle 20 and the officer at castle 10, so the two share a group but not a
    // castle.
    EXPECT_FALSE(turn->getGroups()[0].sameCastle);
}

TEST_F(ComTurnWorld, APendingCommandHoldsTheTurnUntilItEndsInAnyWay) {
    struct Case {
        Phase phase;
        bool holds;
    };
    // None and Wait count as unfinished and hold the turn. FinishStay, Finish and Error all
    // release it, so a command that fails cannot block the computer's turn for good.
    for (const Case& c :
         {Case{Phase::None, true}, Case{Phase::Wait, true}, Case{Phase::FinishStay, false},
          Case{Phase::Finish, false}, Case{Phase::Error, false}}) {
        SCOPED_TRACE(static_cast<int>(c.phase));
        turn->init(2);
        Command::Renpei* command =
            AICommandFactory::createRenpei(2, world.humans()->getHumanByID(2));
        ASSERT_NE(command, nullptr);
        turn->addPendingCommand(command);
        // The phase is set by hand, so the test depends only on how the turn reads it and not on
        // what the command does.
        command->setPhase(c.phase);
        turn->updateTurn();
        EXPECT_EQ(turn->getPhase(),
                  c.holds ? Turn::NationTurn::PHASE_WAIT : Turn::NationTurn::PHASE_NEXT);
        EXPECT_EQ(turn->getPendingCommands().empty(), !c.holds);
        // A pending command is a child of the turn while it is held and is detached once it has
        // ended.
        EXPECT_EQ(command->getParent() == turn, c.holds);
        // Ends the commands that were still held, so that the next case starts with nothing
        // pending.
        command->setPhase(Phase::Finish);
        turn->updateTurn();
    }
}

TEST_F(ComTurnWorld, AStrongerNationInvadesOnceAndTheTurnWaitsForTheBattle) {
    // Gives nation 2 a military group; with the castle undeveloped it would form a government
    // group, which does not invade.
    developCastle();
    world.humans()->getHumanByID(2)->setMilitaryPower(9000);
    world.humans()->getHumanByID(1)->setMilitaryPower(1000);
    world.nations()->getNationByID(2)->setMoney(5000);
    world.nations()->getNationByID(2)->setPoint(500);
    // The player's announcement of the invasion is acknowledged at once.
    services.setFixedAnswer(Command::CommandServices::Answer::STATE_OK);
    // Unlike init(), this plays the turn through: when it returns, the groups are formed, the head
    // has his order and the invasion is pending.
    turn->initTurn(2);
    EXPECT_EQ(world.humans()->getHumanByID(2)->getToCastleID(), 10);
    // Exactly one command: a turn starts no more than one invasion, however strong the nation is.
    ASSERT_EQ(turn->getPendingCommands().size(), 1u);
    auto* invasion = dynamic_cast<Command::Shinkou*>(turn->getPendingCommands().at(0));
    ASSERT_NE(invasion, nullptr);
    EXPECT_EQ(invasion->getTargetCastleID(), 10);
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_WAIT);
    ASSERT_EQ(services.pendingBattles().size(), 1u);
    EXPECT_EQ(services.pendingBattles().front().castleID, 10);

    turn->updateTurn();
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_WAIT);  // the battle goes on
    // Ending the battle does not move the turn on by itself; the next updateTurn() finds the
    // invasion finished and drops it.
    ASSERT_TRUE(services.endBattle());
    turn->updateTurn();
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_NEXT);
    EXPECT_TRUE(turn->getPendingCommands().empty());
}

// The strengths are those of the invasion test, 9000 against 1000, but the castle is left
// undeveloped. The policy of the group, not the balance of soldiers, is what keeps the nation at
// home.
TEST_F(ComTurnWorld, AGovernmentGroupMakesNoWarCouncilAndNoInvasion) {
    world.humans()->getHumanByID(2)->setMilitaryPower(9000);
    world.humans()->getHumanByID(1)->setMilitaryPower(1000);
    world.nations()->getNationByID(2)->setMoney(5000);
    turn->initTurn(2);
    ASSERT_EQ(turn->getGroups().size(), 1u);
    EXPECT_EQ(turn->getGroups()[0].policy, Human::POLICY_GOVERNMENT);
    // 0 means that he is ordered against no castle.
    EXPECT_EQ(world.humans()->getHumanByID(2)->getToCastleID(), 0);
    EXPECT_TRUE(services.pendingBattles().empty());
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_NEXT);
}

// A turn whose groups a test sets by hand.
class HandGroupsTurn : public Turn::ComTurn {
public:
    using ComTurn::executeBattle;
    using ComTurn::groups;
};

TEST(ComTurnInvasion, AGroupWithoutWarCouncilsIsPassedOverForTheNextGroupsTarget) {
    TurnTest::CycleWorld world;
    ASSERT_TRUE(world.start(3, 1));
    world.addRoad(10, 20);
    world.addRoad(20, 30);
    Command::HeadlessCommandServices services{world.pipe.get(), world.attribute.get()};
    Command::CommandServices::Scope scope{&services};
    Human::Human* attacker = world.humans()->getHumanByID(2);
    attacker->setMilitaryPower(3000);
    attacker->setToCastleID(30);  // ordered against castle 30 only
    eng::RefPtr<HandGroupsTurn> turn = eng::createAutoreleased<HandGroupsTurn>(0);
    // This turn is made by the test and not by the cycle, so it has to be tied to the cycle by
    // hand.
    turn->setNationTurnCycle(world.cycle.get());
    turn->init(2);
    Human::HumanGroup empty;
    empty.groupID = 1;
    empty.policy = Human::POLICY_MILITARY;
    // The group has a target but no members, so nobody can carry out the attack on castle 10.
    empty.targetCastleID = 10;  // its councils all failed
    Human::HumanGroup ordered;
    ordered.groupID = 2;
    ordered.policy = Human::POLICY_MILITARY;
    ordered.members = {attacker};
    ordered.targetCastleID = 30;
    turn->groups = {empty, ordered};
    // Taken before the battle step, to show that passing over the target at castle 10 leaves the
    // relation with nation 1 as it was.
    const int relationBefore = world.pipe->getDiplomacyDatabase()->getRelationValue(2, 1);

    turn->executeBattle();
    ASSERT_EQ(turn->getPendingCommands().size(), 1u);
    auto* invasion = dynamic_cast<Command::Shinkou*>(turn->getPendingCommands().at(0));
    ASSERT_NE(invasion, nullptr);
    // The target comes from the second group: the first one is skipped and does not end the
    // search.
    EXPECT_EQ(invasion->getTargetCastleID(), 30);
    EXPECT_EQ(world.pipe->getDiplomacyDatabase()->getRelationValue(2, 1), relationBefore);
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_WAIT);
}

}  // namespace
}  // namespace Zandrel::Vantora
