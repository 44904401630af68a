// The wandering of masterless persons, the recovery of the unhealthy, the
// values of an invented person and the (empty) ageing.

#include <gtest/gtest.h>

#include <vector>

#include "core/rules/RulesWorld.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora {
namespace {

using Human::HumanStatus;
using Human::HumanUtil;
using RulesTest::RulesWorld;
using RulesTest::TestLanguageWorld;

// Checks the monthly rules for persons by scripting the random numbers and then comparing both the
// resulting world and the ranges that were asked for. scriptRandom() sets the raw values in the
// order they will be used, the rule under test consumes them, and draws() returns the range of
// each draw. A scripted value at or above its range is reduced to the remainder, so 3 in a range
// of 3 counts as 0. Script and expected ranges therefore have to change together whenever a rule
// draws more, less or in another order.
TEST(Wandering, DrawsForEveryListedPersonAndMovesAlongRoads) {
    TestLanguageWorld world;
    world.addNation(1, 0, "One");
    for (int id : {10, 11, 12, 13, 14})
        world.addCastle(id, id == 10 ? 1 : 0);
    world.addRoad(10, 11);
    world.addRoad(10, 12);
    world.addRoad(11, 13);
    // Castle 14 has no road.
    Human::Human* stayer = world.addHuman(1, 0, 10);
    // He moves three times in one call, 10 to 11 to 13 and back to 11, because each castle's
    // persons are looked at when its turn comes. Castle 11 has had its turn by then, so he stops
    // there.
    Human::Human* traveller = world.addHuman(2, 0, 10);
    Human::Human* island = world.addHuman(3, 0, 14);
    Human::Human* settled = world.addHuman(4, 0, 12);
    Human::Human* officer = world.addHuman(5, 1, 10);
    Human::Human* child = world.addHuman(6, 0, 10, 15);

    // Castle 10: the stayer draws 0 and stays; the traveller draws 3 and goes
    // to the first of [11, 12]. Castle 11: he draws 1 and goes to the second
    // of [10, 13]. Castle 12: 0, stays. Castle 13: the traveller again, to
    // the only road [11]. Castle 14: 4, but no road: no second draw.
    Util::Utility::scriptRandom({0, 3, 0, 1, 1, 0, 2, 0, 4});
    HumanUtil::shuffleRouninn(world.attribute.get(), world.pipe.get());

    // A 5 is the draw whether to leave, where 0 means stay; the number after it, if any, is the
    // count of roads to choose from. The officer and the fifteen-year-old have no entry, which
    // shows that they are passed over and did not just happen to stay.
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{5, 5, 2, 5, 2, 5, 5, 1, 5}));
    EXPECT_EQ(stayer->getCastleID(), 10);
    EXPECT_EQ(traveller->getCastleID(), 11);
    EXPECT_EQ(settled->getCastleID(), 12);
    EXPECT_EQ(island->getCastleID(), 14);
    EXPECT_EQ(officer->getCastleID(), 10);
    EXPECT_EQ(child->getCastleID(), 10);
}

TEST(Wandering, PersonsAtACastleWithoutRoadsStayButStillDraw) {
    TestLanguageWorld world;
    world.addCastle(10, 0);
    Human::Human* a = world.addHuman(1, 0, 10);
    Human::Human* b = world.addHuman(2, 0, 10);
    // With the real generator: whatever is drawn, nobody can leave.
    HumanUtil::shuffleRouninn(world.attribute.get(), world.pipe.get());
    // One draw per person and no second one: a choice among zero roads is never asked for.
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{5, 5}));
    EXPECT_EQ(a->getCastleID(), 10);
    EXPECT_EQ(b->getCastleID(), 10);
}

TEST(Recovery, OnlyTheUnhealthyDrawAndZeroKeepsTheState) {
    TestLanguageWorld world;
    // Each unhealthy state appears twice, so that it can meet different draws.
    const std::vector<HumanStatus> before = {HumanStatus::Inactive,   HumanStatus::Normal,
                                             HumanStatus::UnhealthyA, HumanStatus::UnhealthyB,
                                             HumanStatus::Dead,       HumanStatus::Retired,
                                             HumanStatus::UnhealthyA, HumanStatus::UnhealthyB};
    for (std::size_t i = 0; i < before.size(); ++i)
        world.addHuman(static_cast<int>(i) + 1, 0, 10)->setState(before[i]);

    // Used in list order by the four unhealthy persons: 1 and 2 heal the two in UnhealthyA, while
    // 0 and 3 (0 after the remainder) leave the two in UnhealthyB as they were.
    Util::Utility::scriptRandom({1, 0, 2, 3});
    HumanUtil::repairHuman(world.humans());

    const std::vector<HumanStatus> after = {
        HumanStatus::Inactive, HumanStatus::Normal,  HumanStatus::Normal, HumanStatus::UnhealthyB,
        HumanStatus::Dead,     HumanStatus::Retired, HumanStatus::Normal, HumanStatus::UnhealthyB};
    // getHuman() takes the position in the list, from 0, not the ID, which is one higher here.
    for (std::size_t i = 0; i < after.size(); ++i)
        EXPECT_EQ(world.humans()->getHuman(static_cast<int>(i))->getState(), after[i]) << i;
    // Eight persons but four draws: the inactive, normal, dead and retired use up no number.
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{3, 3, 3, 3}));
}

TEST(InventedPerson, DrawsItsValuesInOrder) {
    TestLanguageWorld world;
    Human::Human human;
    human.setFamilyName("Kept");
    human.setMasterID(5);
    human.setCastleID(7);
    // State, type, post and AI type start with values other than those expected below, so the test
    // fails if the rule leaves one of them untouched.
    human.setState(HumanStatus::Normal);
    human.setType(static_cast<Human::HumanType>(1));
    human.setPost(Human::HumanPost::Karou);
    human.setAIType(static_cast<Human::AIType>(3));

    // The first five draws share the range 100, so only their differing values reveal a swapped
    // order. 109 counts as 9, and one is added: power 10.
    Util::Utility::scriptRandom({109, 19, 29, 39, 49, 3, 2, 5, 9, 19, 3});
    HumanUtil::createRandomValueHuman(&human);

    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{100, 100, 100, 100, 100, 4, 4, 6, 10, 20, 4}));
    EXPECT_EQ(human.getPower(), 10);
    EXPECT_EQ(human.getDiplomacy(), 20);
    EXPECT_EQ(human.getIntellect(), 30);
    EXPECT_EQ(human.getGovernment(), 40);
    EXPECT_EQ(human.getPopularity(), 50);
    EXPECT_EQ(human.getMilitaryPower(), 800);
    EXPECT_EQ(human.getFightingSpirit(), 7000);
    EXPECT_EQ(static_cast<int>(human.getEquipment()), 5);
    EXPECT_EQ(human.getEquipmentLevel(), 10);
    // The highest draw of 20, which is 19, gives 89.
    EXPECT_EQ(human.getAllegiance(), 89);
    EXPECT_EQ(human.getOfficialPay(), 10);
    EXPECT_EQ(human.getState(), HumanStatus::Inactive);
    EXPECT_EQ(static_cast<int>(human.getType()), 0);
    EXPECT_EQ(human.getPost(), Human::HumanPost::None);
    EXPECT_EQ(static_cast<int>(human.getAIType()), 0);
    // Names, master and castle are the caller's.
    EXPECT_EQ(human.getFamilyName(), "Kept");
    EXPECT_EQ(human.getMasterID(), 5);
    EXPECT_EQ(human.getCastleID(), 7);
}

TEST(Ageing, TakesNobodyAndCallsNoCallback) {
    TestLanguageWorld world;
    world.addNation(1, 1, "One");
    // Ninety years old, ten years past the year of death and head of the nation: if ageing took
    // anyone, it would show in his state, in the nation's head or in a callback.
    Human::Human* old = world.addHuman(1, 1, 10, 90);
    old->setDeath(static_cast<short>(RulesTest::kYear - 10));
    // One counter serves all three callbacks, as none of them may run.
    int calls = 0;
    HumanUtil::executeAging(
        world.attribute.get(), world.pipe.get(), [&](Nation::Nation*, Human::Human*) { ++calls; },
        [&](Nation::Nation*, Human::Human*) { ++calls; },
        [&](Nation::Nation*, Human::Human*, Human::Human*) { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_EQ(old->getState(), HumanStatus::Normal);
    EXPECT_EQ(world.nations()->getNationByID(1)->getHeadID(), 1);
    EXPECT_TRUE(RulesWorld::draws().empty());
}

}  // namespace
}  // namespace Zandrel::Vantora
