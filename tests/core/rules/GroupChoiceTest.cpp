// The computer player's choice of an officer group.

#include <gtest/gtest.h>

#include <vector>

#include "core/rules/RulesWorld.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora {
namespace {

using Human::HumanGroup;
using Human::HumanUtil;
using RulesTest::RulesWorld;
using RulesTest::TestLanguageWorld;

// Castles 10-11-12-13 of nation 1 in a line (road costs 3, 4, 2), castle 20
// of nation 2. The target is castle 12.
class GroupChoiceTest : public ::testing::Test {
protected:
    GroupChoiceTest() {
        world.addNation(1, 0, "One");
        world.addNation(2, 0, "Two");
        for (int id : {10, 11, 12, 13})
            world.addCastle(id, 1);
        world.addCastle(20, 2);
        world.addRoad(10, 11, 3);
        world.addRoad(11, 12, 4);
        world.addRoad(12, 13, 2);
        world.addRoad(13, 20, 1);
        // Looked up once castle 12 has been added; the pointer belongs to the world, not to the
        // fixture.
        target = world.castles()->getCastleByID(12);
    }

    // Creates one new person of nation 1 per listed castle, so a castle listed twice would give
    // two members. The person serves nation 1 even where the castle belongs to nation 2, as with
    // castle 20.
    HumanGroup group(int id, Human::GroupPolicy policy, std::vector<int> castles) {
        HumanGroup g;
        g.groupID = id;
        g.policy = policy;
        for (int castleID : castles)
            g.members.push_back(world.addHuman(nextHuman++, 1, castleID));
        return g;
    }

    TestLanguageWorld world;
    Castle::Castle* target;
    // Runs on across the groups of one test, so no two members share an ID.
    int nextHuman = 1;
};

TEST_F(GroupChoiceTest, NearestGroupOfThePolicyNeverTheMilitaryOneAtZero) {
    // The answers below are positions in this vector, counted from 0, while the exclude list holds
    // group IDs: group 3 sits at position 2.
    std::vector<HumanGroup> groups = {
        group(1, Human::POLICY_MILITARY, {12}),        // already there
        group(2, Human::POLICY_GOVERNMENT, {10}),      // 7
        group(3, Human::POLICY_GOVERNMENT, {11, 13}),  // 4 + 2
        group(4, Human::POLICY_GOVERNMENT, {13, 11}),  // 6 again: the first wins
    };
    auto choose = [&](Human::GroupPolicy policy, std::vector<int>* exclude) {
        return HumanUtil::choiceGroupFromNearCastle(world.pipe.get(), &groups, policy, target,
                                                    exclude);
    };
    // Group 3 costs 4 + 2 = 6 and beats group 2 with 3 + 4 = 7. Group 4 ties at 6 but comes later,
    // so only a strictly smaller sum replaces the choice.
    EXPECT_EQ(choose(Human::POLICY_GOVERNMENT, nullptr), 2);
    std::vector<int> empty;
    EXPECT_EQ(choose(Human::POLICY_GOVERNMENT, &empty), 2);
    // Excluding ID 3 leaves group 4 at position 3. Were the list read as positions, group 4 would
    // drop out and the answer would still be 2.
    std::vector<int> used{3};
    EXPECT_EQ(choose(Human::POLICY_GOVERNMENT, &used), 3);
    used = {3, 4};
    EXPECT_EQ(choose(Human::POLICY_GOVERNMENT, &used), 1);
    // With all three government groups excluded the answer is 0, the same as when no group has the
    // policy.
    used = {2, 3, 4};
    EXPECT_EQ(choose(Human::POLICY_GOVERNMENT, &used), 0);
    EXPECT_EQ(choose(Human::POLICY_DIPLOMACY, nullptr), 0);
    // The military group stands on the target and sits at position 0, so this answer cannot be
    // told from "none found".
    EXPECT_EQ(choose(Human::POLICY_MILITARY, nullptr), 0);
}

TEST_F(GroupChoiceTest, MembersWithoutAWayAddNothing) {
    // No road leads from nation 2's castle through its own castles to 12: the
    // search gives 0, so that group looks nearest of all.
    std::vector<HumanGroup> groups = {
        group(1, Human::POLICY_DIPLOMACY, {13}),
        group(2, Human::POLICY_DIPLOMACY, {20}),
    };
    // Group 1 costs 2 from castle 13. Group 2 counts as 0 and wins at position 1, although the
    // roads 20-13-12 would add up to 3 if nation 2's castle could use them.
    EXPECT_EQ(HumanUtil::choiceGroupFromNearCastle(world.pipe.get(), &groups,
                                                   Human::POLICY_DIPLOMACY, target, nullptr),
              1);
}

TEST_F(GroupChoiceTest, AnyGroupIsTheLastOfThePolicy) {
    std::vector<HumanGroup> groups = {
        group(1, Human::POLICY_MILITARY, {12}),
        group(2, Human::POLICY_GOVERNMENT, {10}),
        group(3, Human::POLICY_GOVERNMENT, {11}),
        group(4, Human::POLICY_DIPLOMACY, {11}),
    };
    // Position 2 is group 3, the later of the two government groups; distance plays no part here.
    EXPECT_EQ(HumanUtil::choiceGroup(world.pipe.get(), &groups, Human::POLICY_GOVERNMENT, nullptr),
              2);
    // Skipping ID 3 falls back to the government group before it, at position 1.
    std::vector<int> used{3};
    EXPECT_EQ(HumanUtil::choiceGroup(world.pipe.get(), &groups, Human::POLICY_GOVERNMENT, &used),
              1);
    used = {2, 3};
    EXPECT_EQ(HumanUtil::choiceGroup(world.pipe.get(), &groups, Human::POLICY_GOVERNMENT, &used),
              0);
    EXPECT_EQ(HumanUtil::choiceGroup(world.pipe.get(), &groups, Human::POLICY_DIPLOMACY, nullptr),
              3);
    // An empty list gives 0 too, so a caller must not index the vector with the answer unchecked.
    std::vector<HumanGroup> none;
    EXPECT_EQ(HumanUtil::choiceGroup(world.pipe.get(), &none, Human::POLICY_DIPLOMACY, nullptr), 0);
}

}  // namespace
}  // namespace Zandrel::Vantora
