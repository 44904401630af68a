// The succession of a nation head.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/RulesWorld.h"
#include "rules/NationUtil.h"

namespace Zandrel::Vantora {
namespace {

using Nation::NationUtil;
using RulesTest::RulesWorld;
using RulesTest::TestLanguageWorld;

// Nation 1 is headed by person 100 of the family "Oda"; nation 2 by person
// 200. Every test adds the candidates it needs.
class SuccessionTest : public ::testing::Test {
protected:
    SuccessionTest() {
        nation = world.addNation(1, 100, "Oda");
        world.addNation(2, 200, "Takeda");
        head = person(100, 1, "Oda");
        person(200, 2, "Takeda");
    }

    Human::Human* person(int id, int nationID, const std::string& family, int parentID = 0) {
        Human::Human* human = world.addHuman(id, nationID, 10);
        human->setFamilyName(family);
        human->setParentID(parentID);
        return human;
    }

    TestLanguageWorld world;
    Nation::Nation* nation;
    Human::Human* head;
};

TEST_F(SuccessionTest, FirstPassDrawsAmongHeadsChildrenAndRenamesWithTheTemplate) {
    person(1, 1, "Oda", 100);                                      // the head's own son
    person(2, 1, "Oda", 100)->setState(Human::HumanStatus::Dead);  // not enabled
    person(3, 2, "Takeda", 200);                                   // another nation's
    Human::Human* ward = person(4, 1, "Takeda", 200);              // a child of another head
    person(5, 1, "Hashiba");                                       // no head's child
    Util::Utility::scriptRandom({1});

    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 100), ward);
    EXPECT_EQ(nation->getHeadID(), 4);
    EXPECT_EQ(nation->getName(), "House Takeda");
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{2}));
}

TEST_F(SuccessionTest, FirstPassAsksNoType) {
    // Only the second pass leaves out persons of type 1; a head's child of
    // type 1 succeeds in the first pass, under the template name.
    person(1, 1, "Shibata");
    Human::Human* ward = person(2, 1, "Takeda", 200);
    ward->setType(static_cast<Human::HumanType>(1));

    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 100), ward);
    EXPECT_EQ(nation->getHeadID(), 2);
    EXPECT_EQ(nation->getName(), "House Takeda");
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{1}));
}

TEST_F(SuccessionTest, SuccessorOfTheSameFamilyKeepsTheName) {
    Human::Human* son = person(1, 1, "Oda", 100);
    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 100), son);
    EXPECT_EQ(nation->getHeadID(), 1);
    EXPECT_EQ(nation->getName(), "Oda");
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{1}));
}

TEST_F(SuccessionTest, SecondPassTakesAnyServantAndTheBareFamilyName) {
    person(1, 1, "Akechi")->setType(static_cast<Human::HumanType>(1));  // never succeeds here
    person(2, 1, "Shibata");
    Human::Human* third = person(3, 1, "Niwa");
    person(4, 1, "Maeda")->setState(Human::HumanStatus::Retired);
    person(5, 2, "Baba");
    Util::Utility::scriptRandom({3});

    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 100), third);
    EXPECT_EQ(nation->getHeadID(), 3);
    EXPECT_EQ(nation->getName(), "Niwa");
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{2}));
}

TEST_F(SuccessionTest, NobodyToSucceedChangesNothing) {
    person(1, 1, "Akechi")->setType(static_cast<Human::HumanType>(1));
    person(2, 1, "Shibata")->setState(Human::HumanStatus::Inactive);
    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 100), nullptr);
    EXPECT_EQ(nation->getHeadID(), 100);
    EXPECT_EQ(nation->getName(), "Oda");
    EXPECT_TRUE(RulesWorld::draws().empty());
}

TEST_F(SuccessionTest, UnknownHeadGivesNull) {
    person(1, 1, "Oda", 100);
    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 999), nullptr);
    EXPECT_EQ(nation->getHeadID(), 100);
    EXPECT_TRUE(RulesWorld::draws().empty());
}

TEST_F(SuccessionTest, HeadWhoseFatherHeadsANationNeverSucceedsHimself) {
    // The outgoing head is himself the child of nation 2's head; he must not
    // be drawn, or the battle would leave the nation with a dead head.
    head->setParentID(200);
    Human::Human* servant = person(1, 1, "Shibata");
    EXPECT_EQ(NationUtil::nextHead(world.pipe.get(), 100), servant);
    EXPECT_EQ(nation->getHeadID(), 1);
    EXPECT_EQ(nation->getName(), "Shibata");

    // With nobody else there is no successor at all.
    RulesWorld alone;
    Nation::Nation* lonely = alone.addNation(1, 100, "Oda");
    alone.addNation(2, 200, "Takeda");
    alone.addHuman(100, 1, 10)->setParentID(200);
    alone.addHuman(200, 2, 20);
    EXPECT_EQ(NationUtil::nextHead(alone.pipe.get(), 100), nullptr);
    EXPECT_EQ(lonely->getHeadID(), 100);
}

}  // namespace
}  // namespace Zandrel::Vantora
