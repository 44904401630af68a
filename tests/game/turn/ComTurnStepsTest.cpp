// The steps of a computer nation's turn, one at a time on small worlds:
// whom the personnel step recruits and whose stipend it raises, which treaty
// move the diplomacy step makes, when the military step orders a war
// council, and the draws of a whole turn in the order of its steps.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "command/Gungi.h"
#include "command/HeadlessCommandServices.h"
#include "game/turn/TurnWorld.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "turn/ComTurn.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"
#include "world/HumanGroup.h"

namespace Zandrel::Vantora {
namespace {

// No nation of any world has this ID: nothing asks a player.
constexpr int kNobody = -1;

// A computer turn whose steps and groups a test reaches one by one.
class StepTurn : public Turn::ComTurn {
public:
    using ComTurn::executeDiplomacy;
    using ComTurn::executeGovernment;
    using ComTurn::executeHuman;
    using ComTurn::executeMilitary;
    using ComTurn::groups;
    using NationTurn::governmentScore;
};

// Nations 1..count (each headed by the person of its ID at castle 10 x ID),
// no player's nation, the headless command services, and a computer turn of
// nation 2 that a test drives step by step.
class StepWorld : public ::testing::Test {
protected:
    void start(int nations) {
        ASSERT_TRUE(world.start(nations, kNobody));
        turn = eng::createAutoreleased<StepTurn>(0);
        turn->setNationTurnCycle(world.cycle.get());
        turn->init(2);
    }

    Human::Human* person(int id) const { return world.humans()->getHumanByID(id); }

    // A group of the policy holding the persons, with its soldiers, cost and
    // castle test as the turn forms them.
    Human::HumanGroup group(int id, Human::GroupPolicy policy, const std::vector<int>& members) {
        Human::HumanGroup g;
        g.groupID = id;
        g.policy = policy;
        g.sameCastle = true;
        for (int member : members) {
            Human::Human* h = person(member);
            g.members.push_back(h);
            g.militaryPowerSum += h->getMilitaryPower();
            g.cost += Command::Gungi::getHumanCost(h);
            if (h->getCastleID() != g.members.front()->getCastleID()) g.sameCastle = false;
        }
        return g;
    }

    void resources(int nationID, int money, int points) {
        world.nations()->getNationByID(nationID)->setMoney(money);
        world.nations()->getNationByID(nationID)->setPoint(points);
    }

    TurnTest::CycleWorld world;
    Command::HeadlessCommandServices services{world.pipe.get(), world.attribute.get()};
    Command::CommandServices::Scope scope{&services};
    eng::RefPtr<StepTurn> turn;
};

// --- personnel -----------------------------------------------------------------

TEST_F(StepWorld, ARecruiterElsewhereMovesFirstAndRecruitsFromTheNextMasterlessPerson) {
    start(2);
    // Nation 2 also holds castle 21, one road from its head's castle 20.
    world.addCastle(21, 2);
    world.addRoad(20, 21);
    resources(2, 0, 100);
    // Two masterless persons at castle 21, the stronger first, and one at
    // castle 20 whose stipend is one more than the nation's income leaves
    // after its stipends.
    Human::Human* strong = world.addHuman(500, 0, 21);
    strong->setMilitaryPower(200);
    Human::Human* weak = world.addHuman(501, 0, 21);
    weak->setMilitaryPower(100);
    Human::Human* dear = world.addHuman(502, 0, 20);
    const int budget = Nation::NationUtil::getMoney(world.attribute.get(), world.pipe.get(), 2) -
                       Human::HumanUtil::getOfficialPayTotal(world.pipe.get(), 2);
    dear->setOfficialPay(budget + 1);
    turn->groups = {group(1, Human::POLICY_GOVERNMENT, {2})};
    // Every recruitment succeeds.
    Util::Utility::scriptRandom(std::vector<long>(20, 0));
    const std::size_t before = RulesTest::RulesWorld::draws().size();

    turn->executeHuman();
    // The head was not sent out at castle 20, walked to castle 21 for the
    // first person there and recruited the next one.
    EXPECT_EQ(person(2)->getCastleID(), 21);
    EXPECT_EQ(strong->getMasterID(), 0);
    EXPECT_EQ(weak->getMasterID(), 2);
    EXPECT_EQ(dear->getMasterID(), 0);
    const std::vector<int> requests = RulesTest::RulesWorld::draws();
    ASSERT_GT(requests.size(), before);
    EXPECT_EQ(requests[before], 100);  // the first draw is the recruitment's
}

TEST_F(StepWorld, EveryCastleRecruitsWithinTheWholeBudget) {
    start(2);
    world.addCastle(21, 2);
    world.addRoad(20, 21);
    resources(2, 0, 100);
    world.addHuman(3, 2, 21);  // a second officer, standing at castle 21
    const int budget = Nation::NationUtil::getMoney(world.attribute.get(), world.pipe.get(), 2) -
                       Human::HumanUtil::getOfficialPayTotal(world.pipe.get(), 2);
    ASSERT_GT(budget, 0);
    // Each castle's person takes the whole budget: one castle's recruit does
    // not use up the next castle's.
    Human::Human* first = world.addHuman(500, 0, 20);
    first->setOfficialPay(budget);
    Human::Human* second = world.addHuman(501, 0, 21);
    second->setOfficialPay(budget);
    turn->groups = {group(1, Human::POLICY_GOVERNMENT, {2}),
                    group(2, Human::POLICY_GOVERNMENT, {3})};
    Util::Utility::scriptRandom(std::vector<long>(20, 0));

    turn->executeHuman();
    EXPECT_EQ(first->getMasterID(), 2);
    EXPECT_EQ(second->getMasterID(), 2);
    // Each castle's nearest government group recruited there; nobody moved.
    EXPECT_EQ(person(2)->getCastleID(), 20);
    EXPECT_EQ(person(3)->getCastleID(), 21);
}

TEST_F(StepWorld, StipendsRiseForEveryServantUpToAnAllegianceOfNinety) {
    start(2);
    resources(2, 0, 100);
    struct Case {
        int id;
        int allegiance;
        Human::HumanStatus state;
        bool raised;
    };
    const std::vector<Case> cases = {
        {300, 90, Human::HumanStatus::Normal, true},
        {301, 91, Human::HumanStatus::Normal, false},
        {302, 50, Human::HumanStatus::Dead, true},  // the dead are paid too
    };
    for (const Case& c : cases) {
        Human::Human* h = world.addHuman(c.id, 2, 20);
        h->setAllegiance(static_cast<unsigned char>(c.allegiance));
        h->setState(c.state);
    }
    turn->groups = {group(1, Human::POLICY_GOVERNMENT, {2})};

    turn->executeHuman();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        EXPECT_EQ(person(c.id)->getAllegiance() > c.allegiance, c.raised);
        if (!c.raised) {
            EXPECT_EQ(person(c.id)->getAllegiance(), c.allegiance);
        }
    }
}

// --- diplomacy -----------------------------------------------------------------

TEST(ComTurnSteps, TheTreatyMoveGoesToTheOneStrongerNeighbourWithoutATreaty) {
    using State = Diplomacy::DiplomacyState;
    struct Case {
        const char* name;
        bool secondNeighbour;  // castle 30 of nation 3 on a road to castle 20
        int value;             // nation 2's relation to nation 1
        State state;
        int thirdSoldiers;  // nation 3, with a normal record to nation 2
        bool improves;
        bool proposes;
    };
    const std::vector<Case> cases = {
        {"relation 80 improves", true, 80, State::Normal, 50, true, false},
        {"relation 81 proposes", true, 81, State::Normal, 50, false, true},
        {"one neighbour entry", false, 80, State::Normal, 50, false, false},
        {"a pair without a treaty state is not counted", true, 80, State::None, 50, false, false},
        {"two stronger neighbours", true, 80, State::Normal, 500, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTest::CycleWorld fresh;
        ASSERT_TRUE(fresh.start(3, kNobody));
        Command::HeadlessCommandServices freshServices{fresh.pipe.get(), fresh.attribute.get()};
        Command::CommandServices::Scope freshScope{&freshServices};
        fresh.addRoad(10, 20);
        if (c.secondNeighbour) fresh.addRoad(20, 30);
        fresh.nations()->getNationByID(2)->setMoney(1000);
        fresh.nations()->getNationByID(2)->setPoint(100);
        fresh.humans()->getHumanByID(1)->setMilitaryPower(500);
        fresh.humans()->getHumanByID(2)->setMilitaryPower(100);
        fresh.humans()->getHumanByID(3)->setMilitaryPower(c.thirdSoldiers);
        auto* diplomacy = fresh.pipe->getDiplomacyDatabase();
        auto addRecord = [diplomacy](int a, int b, int value, State state) {
            auto* record = new Diplomacy::Diplomacy();
            record->setDiplomacyID(diplomacy->getCount() + 1);
            record->setNationID(a);
            record->setNationID2(b);
            record->setValue(static_cast<char>(value));
            record->setDiplomacyState(state);
            diplomacy->add(record);
        };
        addRecord(2, 1, c.value, c.state);
        addRecord(2, 3, 0, State::Normal);
        eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
        step->setNationTurnCycle(fresh.cycle.get());
        step->init(2);
        Human::HumanGroup envoys;
        envoys.groupID = 1;
        envoys.policy = Human::POLICY_DIPLOMACY;
        envoys.members = {fresh.humans()->getHumanByID(2)};
        step->groups = {envoys};
        // A proposal is accepted.
        Util::Utility::scriptRandom(std::vector<long>(20, 0));

        step->executeDiplomacy();
        EXPECT_EQ(diplomacy->getRelationValue(2, 1) > c.value, c.improves);
        EXPECT_EQ(diplomacy->isAliance(2, 1), c.proposes);
        EXPECT_EQ(fresh.humans()->getHumanByID(2)->getWork(), c.improves || c.proposes);
        EXPECT_EQ(step->getPhase(), Turn::NationTurn::PHASE_ANALYSIS);  // nothing pending
    }
}

TEST(ComTurnSteps, DemandsGoToNationsLikedAboveSeventyNineThatCouldAccept) {
    using State = Diplomacy::DiplomacyState;
    enum class Outcome { Nothing, Annexed, Vassal };
    struct Case {
        const char* name;
        int value;  // nation 2's relation to nation 3
        State state;
        int ownCastles;  // ten against one: either demand may succeed
        Outcome outcome;
    };
    const std::vector<Case> cases = {
        {"a vassal liked 79", 79, State::SubordinateSecond, 10, Outcome::Nothing},
        {"a vassal liked 80", 80, State::SubordinateSecond, 10, Outcome::Annexed},
        {"a vassal, too few castles", 80, State::SubordinateSecond, 9, Outcome::Nothing},
        {"an ally liked 80", 80, State::Aliance, 10, Outcome::Vassal},
        {"an ally, too few castles", 80, State::Aliance, 9, Outcome::Nothing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTest::CycleWorld fresh;
        ASSERT_TRUE(fresh.start(3, kNobody));
        Command::HeadlessCommandServices freshServices{fresh.pipe.get(), fresh.attribute.get()};
        Command::CommandServices::Scope freshScope{&freshServices};
        for (int id = 21; id < 20 + c.ownCastles; ++id)
            fresh.addCastle(id, 2);
        fresh.nations()->getNationByID(2)->setMoney(5000);
        fresh.nations()->getNationByID(2)->setPoint(500);
        auto* record = new Diplomacy::Diplomacy();
        record->setDiplomacyID(1);
        record->setNationID(2);
        record->setNationID2(3);
        record->setValue(static_cast<char>(c.value));
        record->setDiplomacyState(c.state);
        auto* diplomacy = fresh.pipe->getDiplomacyDatabase();
        diplomacy->add(record);
        eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
        step->setNationTurnCycle(fresh.cycle.get());
        step->init(2);
        Human::HumanGroup envoys;
        envoys.groupID = 1;
        envoys.policy = Human::POLICY_DIPLOMACY;
        envoys.members = {fresh.humans()->getHumanByID(2)};
        step->groups = {envoys};
        // Every demand is accepted.
        Util::Utility::scriptRandom(std::vector<long>(20, 0));

        step->executeDiplomacy();
        const bool annexed = c.outcome == Outcome::Annexed;
        EXPECT_EQ(fresh.nations()->getNationByID(3) == nullptr, annexed);
        EXPECT_EQ(fresh.castles()->getCastleByID(30)->getNationID(), annexed ? 2 : 3);
        EXPECT_EQ(
            diplomacy->getStateByNationID(2, 3, true) == static_cast<int>(State::SubordinateSecond),
            c.outcome == Outcome::Vassal ||
                (c.outcome == Outcome::Nothing && c.state == State::SubordinateSecond));
        EXPECT_EQ(fresh.humans()->getHumanByID(2)->getWork(), c.outcome != Outcome::Nothing);
    }
}

TEST_F(StepWorld, AnAnnexationInTheDemandsSkipsNoNation) {
    start(4);
    for (int id = 21; id <= 29; ++id)
        world.addCastle(id, 2);
    resources(2, 5000, 500);
    // Nations 3 and 4, one after the other, are both vassals of nation 2
    // and both liked enough to be annexed.
    for (int vassal : {3, 4}) {
        auto* record = new Diplomacy::Diplomacy();
        record->setDiplomacyID(vassal);
        record->setNationID(2);
        record->setNationID2(vassal);
        record->setValue(90);
        record->setDiplomacyState(Diplomacy::DiplomacyState::SubordinateSecond);
        world.pipe->getDiplomacyDatabase()->add(record);
    }
    world.addHuman(201, 2, 20);  // a second envoy for the second demand
    turn->groups = {group(1, Human::POLICY_DIPLOMACY, {2, 201})};
    Util::Utility::scriptRandom(std::vector<long>(40, 0));

    turn->executeDiplomacy();
    EXPECT_EQ(world.nations()->getNationByID(3), nullptr);
    EXPECT_EQ(world.nations()->getNationByID(4), nullptr);
    EXPECT_EQ(world.castles()->getCastleByID(40)->getNationID(), 2);
    EXPECT_EQ(person(4)->getMasterID(), 2);
}

TEST(ComTurnSteps, AVassalsProposalToThePlayerNeitherAsksNorHoldsTheTurn) {
    TurnTest::CycleWorld w;
    ASSERT_TRUE(w.start(3, 1));
    Command::HeadlessCommandServices services{w.pipe.get(), w.attribute.get()};
    Command::CommandServices::Scope scope{&services};
    // Nation 2, a vassal of nation 3, lies between the player's stronger
    // nation 1, which it likes enough to propose an alliance, and nation 3.
    w.addRoad(10, 20);
    w.addRoad(20, 30);
    w.humans()->getHumanByID(1)->setMilitaryPower(500);
    w.humans()->getHumanByID(2)->setMilitaryPower(100);
    w.nations()->getNationByID(2)->setMoney(1000);
    w.nations()->getNationByID(2)->setPoint(100);
    auto* diplomacy = w.pipe->getDiplomacyDatabase();
    auto addRecord = [diplomacy](int a, int b, int value, Diplomacy::DiplomacyState state) {
        auto* record = new Diplomacy::Diplomacy();
        record->setDiplomacyID(diplomacy->getCount() + 1);
        record->setNationID(a);
        record->setNationID2(b);
        record->setValue(static_cast<char>(value));
        record->setDiplomacyState(state);
        diplomacy->add(record);
    };
    addRecord(2, 1, 81, Diplomacy::DiplomacyState::Normal);
    addRecord(3, 2, 50, Diplomacy::DiplomacyState::SubordinateSecond);
    eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
    step->setNationTurnCycle(w.cycle.get());
    step->init(2);
    Human::HumanGroup envoys;
    envoys.groupID = 1;
    envoys.policy = Human::POLICY_DIPLOMACY;
    envoys.members = {w.humans()->getHumanByID(2)};
    step->groups = {envoys};

    step->executeDiplomacy();
    // The proposal was made and kept, but failed before its question.
    ASSERT_EQ(step->getPendingCommands().size(), 1u);
    EXPECT_EQ(step->getPhase(), Turn::NationTurn::PHASE_WAIT);
    EXPECT_EQ(services.pendingCount(), 0u);
    EXPECT_EQ(w.nations()->getNationByID(2)->getMoney(), 1000);
    EXPECT_EQ(w.nations()->getNationByID(2)->getPoint(), 100);
    EXPECT_FALSE(diplomacy->isAliance(2, 1));

    step->updateTurn();
    EXPECT_EQ(step->getPhase(), Turn::NationTurn::PHASE_NEXT);
    EXPECT_TRUE(step->getPendingCommands().empty());
}

// --- government ----------------------------------------------------------------

TEST(ComTurnSteps, TheGovernmentStepWorksOnWhatTheNationLacksMost) {
    struct Scores {
        float approvalRate, townValue, farms, foodRate, durabilityRate;
    };
    struct Case {
        const char* name;
        Scores scores;
        int money;
        int points;
        const char* raised;  // the one record value that rises, or ""
    };
    const std::vector<Case> cases = {
        {"approval below 80", {79, 0, 0, 0, 0}, 5000, 500, "approval"},
        {"town below farms", {80, 10, 20, 30, 40}, 5000, 500, "town"},
        {"farms below food", {80, 20, 10, 20, 30}, 5000, 500, "farms"},
        {"food below durability", {80, 20, 20, 10, 20}, 5000, 500, "food"},
        {"durability below approval", {80, 20, 20, 20, 10}, 5000, 500, "durability"},
        {"nothing lower", {80, 80, 80, 80, 80}, 5000, 500, ""},
        // Too poor to repair: the officer trades instead.
        {"no money trades", {80, 20, 20, 20, 10}, 0, 500, "money"},
        // Any other failure is left to fail: no trade either.
        {"no points", {80, 20, 20, 20, 10}, 5000, 0, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTest::CycleWorld fresh;
        ASSERT_TRUE(fresh.start(2, kNobody));
        Command::HeadlessCommandServices freshServices{fresh.pipe.get(), fresh.attribute.get()};
        Command::CommandServices::Scope freshScope{&freshServices};
        Castle::Castle* castle = fresh.castles()->getCastleByID(20);
        castle->setFarms(50);
        castle->setTownValue(50);
        castle->setApprovalRate(50);
        castle->setDurability(500);
        castle->setMaxDurability(1000);
        castle->setFood(500);
        castle->setMaxFood(1000);
        fresh.nations()->getNationByID(2)->setMoney(c.money);
        fresh.nations()->getNationByID(2)->setPoint(c.points);
        Human::Human* worker = fresh.humans()->getHumanByID(2);
        worker->setMilitaryPower(9000);  // labour for the works that need it
        worker->setGovernment(80);
        eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
        step->setNationTurnCycle(fresh.cycle.get());
        step->init(2);
        step->governmentScore.approvalRate = c.scores.approvalRate;
        step->governmentScore.townValue = c.scores.townValue;
        step->governmentScore.farms = c.scores.farms;
        step->governmentScore.foodRate = c.scores.foodRate;
        step->governmentScore.durabilityRate = c.scores.durabilityRate;
        Human::HumanGroup workers;
        workers.groupID = 1;
        workers.policy = Human::POLICY_GOVERNMENT;
        workers.members = {worker};
        step->groups = {workers};

        step->executeGovernment();
        std::vector<std::string> rose;
        if (castle->getApprovalRate() > 50) rose.push_back("approval");
        if (castle->getTownValue() > 50) rose.push_back("town");
        if (castle->getFarms() > 50) rose.push_back("farms");
        if (castle->getFood() > 500) rose.push_back("food");
        if (castle->getDurability() > 500) rose.push_back("durability");
        if (fresh.nations()->getNationByID(2)->getMoney() > c.money) rose.push_back("money");
        EXPECT_EQ(rose, std::string(c.raised).empty() ? std::vector<std::string>{}
                                                      : std::vector<std::string>{c.raised});
        EXPECT_EQ(worker->getWork(), !std::string(c.raised).empty());
    }
}

// --- military ------------------------------------------------------------------

TEST(ComTurnSteps, AMilitaryGroupOrdersWarCouncilsOnlyWhenItCanWin) {
    struct Case {
        const char* name;
        int own;
        int enemy;
        int money;
        int groupCost;  // -1: the members' own
        bool sameCastle;
        bool attacks;
    };
    const std::vector<Case> cases = {
        {"85 per cent", 1000, 850, 1000, -1, true, true},
        {"86 per cent", 1000, 860, 1000, -1, true, false},
        {"a difference of 1", 6, 5, 1000, -1, true, true},
        {"money equal to the cost", 1000, 500, 30, 30, true, true},
        {"money below the cost", 1000, 500, 29, 30, true, false},
        {"members at two castles", 1000, 500, 1000, -1, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTest::CycleWorld fresh;
        ASSERT_TRUE(fresh.start(2, kNobody));
        Command::HeadlessCommandServices freshServices{fresh.pipe.get(), fresh.attribute.get()};
        Command::CommandServices::Scope freshScope{&freshServices};
        fresh.addRoad(10, 20);
        fresh.nations()->getNationByID(2)->setMoney(c.money);
        fresh.nations()->getNationByID(2)->setPoint(100);
        Human::Human* head = fresh.humans()->getHumanByID(2);
        head->setMilitaryPower(c.own);
        fresh.humans()->getHumanByID(1)->setMilitaryPower(c.enemy);
        eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
        step->setNationTurnCycle(fresh.cycle.get());
        step->init(2);
        Human::HumanGroup attackers;
        attackers.groupID = 1;
        attackers.policy = Human::POLICY_MILITARY;
        attackers.members = {head};
        attackers.militaryPowerSum = c.own;
        attackers.cost = c.groupCost >= 0 ? c.groupCost : Command::Gungi::getHumanCost(head);
        attackers.sameCastle = c.sameCastle;
        step->groups = {attackers};

        step->executeMilitary();
        EXPECT_EQ(step->groups[0].targetCastleID, c.attacks ? 10 : 0);
        EXPECT_EQ(head->getToCastleID(), c.attacks ? 10 : 0);
        EXPECT_EQ(freshServices.pendingBattles().size(), c.attacks ? 1u : 0u);
    }
}

TEST_F(StepWorld, TheSecondThreatWeighsTheMoneyLeftAfterTheFirstGroupsCouncils) {
    start(3);
    // Nation 2 holds castles 20 and 21; castle 20 faces nation 1's castle
    // 10, castle 21 nation 3's castle 30.
    world.addCastle(21, 2);
    world.addHuman(200, 2, 21)->setMilitaryPower(1000);
    person(2)->setMilitaryPower(1000);
    person(1)->setMilitaryPower(500);
    person(3)->setMilitaryPower(500);
    world.addRoad(10, 20);
    world.addRoad(21, 30);
    // Each group costs 20: the money pays for one group's councils only.
    resources(2, 30, 100);
    turn->groups = {group(1, Human::POLICY_MILITARY, {2}), group(2, Human::POLICY_MILITARY, {200})};

    turn->executeMilitary();
    const int targeted = static_cast<int>(
        std::count_if(turn->groups.begin(), turn->groups.end(),
                      [](const Human::HumanGroup& g) { return g.targetCastleID != 0; }));
    EXPECT_EQ(targeted, 1);
    // Nobody of the second group was ordered to a council it cannot pay.
    EXPECT_EQ(person(2)->getToCastleID() != 0, turn->groups[0].targetCastleID != 0);
    EXPECT_EQ(person(200)->getToCastleID() != 0, turn->groups[1].targetCastleID != 0);
    EXPECT_EQ(services.pendingBattles().size(), 1u);
}

TEST_F(StepWorld, MoreMilitaryGroupsThanThreatsUseOneGroupPerThreat) {
    start(2);
    world.addRoad(10, 20);
    world.addCastle(21, 2);  // no road: no threat there
    world.addHuman(200, 2, 21)->setMilitaryPower(1000);
    person(2)->setMilitaryPower(1000);
    person(1)->setMilitaryPower(500);
    resources(2, 1000, 100);
    turn->groups = {group(1, Human::POLICY_MILITARY, {2}), group(2, Human::POLICY_MILITARY, {200}),
                    group(3, Human::POLICY_MILITARY, {})};

    turn->executeMilitary();
    EXPECT_EQ(turn->groups[0].targetCastleID, 10);
    EXPECT_EQ(turn->groups[1].targetCastleID, 0);
    EXPECT_EQ(turn->groups[2].targetCastleID, 0);
    EXPECT_EQ(person(200)->getCastleID(), 21);  // nobody sent anywhere
}

TEST_F(StepWorld, OnlyMembersAtTheThreatenedCastleHoldWarCouncils) {
    start(2);
    world.addCastle(21, 2);
    world.addRoad(10, 20);
    world.addRoad(20, 21);
    person(2)->setMilitaryPower(1000);  // castle 20's defence, in no group
    person(1)->setMilitaryPower(500);
    Human::Human* away = world.addHuman(200, 2, 21);
    away->setMilitaryPower(1000);
    resources(2, 1000, 100);
    turn->groups = {group(1, Human::POLICY_MILITARY, {200})};

    turn->executeMilitary();
    // The group is sent to castle 20 and may attack from there, but its
    // member stood elsewhere when the councils were held: no council, no
    // invasion.
    EXPECT_EQ(turn->groups[0].targetCastleID, 10);
    EXPECT_EQ(away->getCastleID(), 20);
    EXPECT_EQ(away->getToCastleID(), 0);
    EXPECT_TRUE(services.pendingBattles().empty());
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_ANALYSIS);
}

TEST(ComTurnSteps, IdleOfficersConscriptOrDrillAndTradeUntilSomethingRan) {
    struct Case {
        const char* name;
        int spirit;
        int soldiers;
        int money;
        bool second;  // a second officer who can neither conscript nor drill
        bool conscripted;
        bool drilled;
        bool traded;
    };
    const std::vector<Case> cases = {
        {"drill", 0, 100, 5000, false, false, true, false},
        {"conscription", 5000, 100, 5000, false, true, false, false},
        // The nation's soldiers are at their limit (3000 for the greatest
        // nation without fame): the conscription raises nobody and a drill
        // follows.
        {"conscription at the limit, then a drill", 5000, 3000, 5000, false, false, true, false},
        {"nothing can run: trade", 0, 9000, 0, false, false, false, true},
        // The error is asked after the drill: one that took the last money
        // reports it, counts as not run, and the officer trades as well.
        {"a drill with the last money, then a trade", 0, 9000, 10, false, false, true, true},
        // Once something ran, an officer for whom nothing runs does not
        // trade.
        {"no trade once something ran", 0, 100, 5000, true, false, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnTest::CycleWorld fresh;
        ASSERT_TRUE(fresh.start(2, kNobody));
        Command::HeadlessCommandServices freshServices{fresh.pipe.get(), fresh.attribute.get()};
        Command::CommandServices::Scope freshScope{&freshServices};
        fresh.nations()->getNationByID(2)->setMoney(c.money);
        fresh.nations()->getNationByID(2)->setPoint(500);
        fresh.castles()->getCastleByID(20)->setTownValue(50);
        Human::Human* officer = fresh.humans()->getHumanByID(2);
        officer->setFightingSpirit(c.spirit);
        officer->setMilitaryPower(c.soldiers);
        officer->setPower(50);
        officer->setGovernment(80);
        eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
        step->setNationTurnCycle(fresh.cycle.get());
        step->init(2);
        Human::HumanGroup members;
        members.groupID = 1;
        members.policy = Human::POLICY_GOVERNMENT;
        members.members = {officer};
        Human::Human* second = nullptr;
        if (c.second) {
            // Fighting spirit at its top, and the nation's soldiers beyond
            // the conscription limit.
            second = fresh.addHuman(300, 2, 20);
            second->setFightingSpirit(9999);
            second->setMilitaryPower(9000);
            members.members.push_back(second);
        }
        step->groups = {members};

        step->executeMilitary();
        EXPECT_EQ(officer->getMilitaryPower() > c.soldiers, c.conscripted);
        EXPECT_EQ(officer->getFightingSpirit() > c.spirit, c.drilled);
        EXPECT_EQ(fresh.nations()->getNationByID(2)->getMoney() > c.money, c.traded);
        if (second) {
            EXPECT_FALSE(second->getWork());
            EXPECT_EQ(second->getFightingSpirit(), 9999);
        }
    }
}

// --- the whole turn ------------------------------------------------------------

// Nation 2 (castle 20, its head and a servant, a masterless person there)
// between the weaker nation 1 (castle 10) and the stronger nation 3 (castle
// 30, no treaty with it): the turn recruits, raises a stipend, improves
// relations with nation 3, repairs castle 20 and drills.
void buildDrawingWorld(TurnTest::CycleWorld* w) {
    w->addRoad(10, 20);
    w->addRoad(20, 30);
    Castle::Castle* castle = w->castles()->getCastleByID(20);
    castle->setFarms(100);
    castle->setTownValue(100);
    castle->setApprovalRate(100);
    castle->setDurability(500);
    castle->setMaxDurability(1000);
    castle->setFood(500);
    castle->setMaxFood(1000);
    w->nations()->getNationByID(2)->setMoney(5000);
    w->nations()->getNationByID(2)->setPoint(500);
    w->humans()->getHumanByID(1)->setMilitaryPower(1000);
    w->humans()->getHumanByID(2)->setMilitaryPower(9000);
    w->humans()->getHumanByID(3)->setMilitaryPower(9500);
    w->addHuman(500, 0, 20);
    w->addHuman(300, 2, 20)->setAllegiance(50);
    auto* record = new Diplomacy::Diplomacy();
    record->setDiplomacyID(1);
    record->setNationID(2);
    record->setNationID2(3);
    record->setValue(50);
    record->setDiplomacyState(Diplomacy::DiplomacyState::Normal);
    w->pipe->getDiplomacyDatabase()->add(record);
    // Every draw is 50 of its range's raw value: every recruitment and
    // faction roll succeeds, no ability bonus does.
    Util::Utility::scriptRandom(std::vector<long>(64, 50));
}

std::vector<int> since(std::size_t from) {
    const std::vector<int> all = RulesTest::RulesWorld::draws();
    return {all.begin() + static_cast<long>(std::min(from, all.size())), all.end()};
}

TEST(ComTurnDraws, AWholeTurnDrawsCommandByCommandInTheOrderOfItsSteps) {
    // The steps one by one on one world...
    std::vector<std::vector<int>> steps;
    {
        TurnTest::CycleWorld w;
        ASSERT_TRUE(w.start(3, kNobody));
        Command::HeadlessCommandServices services{w.pipe.get(), w.attribute.get()};
        Command::CommandServices::Scope scope{&services};
        eng::RefPtr<StepTurn> step = eng::createAutoreleased<StepTurn>(0);
        step->setNationTurnCycle(w.cycle.get());
        Util::Utility::resetRandom();
        buildDrawingWorld(&w);
        step->init(2);
        step->phaseAnalysis();
        EXPECT_TRUE(since(0).empty());  // the analysis draws nothing
        std::size_t mark = 0;
        for (void (StepTurn::*run)() : {&StepTurn::executeHuman, &StepTurn::executeDiplomacy,
                                        &StepTurn::executeGovernment, &StepTurn::executeMilitary}) {
            (step.get()->*run)();
            steps.push_back(since(mark));
            mark = RulesTest::RulesWorld::draws().size();
        }
    }
    // Recruitment: its chance, then the recruiter's ability bonus. Relations
    // with nation 3, by each envoy: which ability, then the bonus chance.
    // The repair by the head: the bonus chance, then the faction roll.
    const std::vector<std::vector<int>> expected = {{100, 100}, {2, 100, 2, 100}, {100, 5}, {}};
    EXPECT_EQ(steps, expected);

    // ...and the whole turn on the same world from the same state.
    TurnTest::CycleWorld w;
    ASSERT_TRUE(w.start(3, kNobody));
    Command::HeadlessCommandServices services{w.pipe.get(), w.attribute.get()};
    Command::CommandServices::Scope scope{&services};
    Turn::ComTurn* turn = w.cycle->getComTurn();
    Util::Utility::resetRandom();
    buildDrawingWorld(&w);
    turn->initTurn(2);
    std::vector<int> ordered;
    for (const std::vector<int>& s : steps)
        ordered.insert(ordered.end(), s.begin(), s.end());
    EXPECT_EQ(since(0), ordered);
    EXPECT_EQ(w.humans()->getHumanByID(500)->getMasterID(), 2);
    EXPECT_GT(w.pipe->getDiplomacyDatabase()->getRelationValue(2, 3), 50);
    EXPECT_EQ(turn->getPhase(), Turn::NationTurn::PHASE_NEXT);
}

}  // namespace
}  // namespace Zandrel::Vantora
