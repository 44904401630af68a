// The year's new persons: masterless sixteen-year-olds who come of age, and
// the invented persons of the option.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "core/WorldFixture.h"
#include "core/rules/RulesWorld.h"
#include "rules/HumanUtil.h"

namespace Zandrel::Vantora {
namespace {

using Human::HumanUtil;
using Place = Human::HumanUtil::NewComerPlace;
using RulesTest::kYear;
using RulesTest::RulesWorld;
using RulesTest::TestLanguageWorld;

// One call of the callback, by IDs.
struct NewComer {
    Place place;
    int nationID;
    int castleID;
    int humanID;
    // Compares all four members, which lets EXPECT_EQ compare whole vectors of calls, order
    // included.
    bool operator==(const NewComer&) const = default;
};

// Runs the rule and notes every callback in the order it comes. The pointers are used unchecked,
// so the rule must pass a nation and a castle even for a youth who stays masterless; the nation is
// then the owner of the castle he lives in.
std::vector<NewComer> comingOfAge(RulesWorld& world) {
    std::vector<NewComer> calls;
    HumanUtil::executeComingOfAge(world.pipe.get(), [&](Place place, Nation::Nation* nation,
                                                        Castle::Castle* castle,
                                                        Human::Human* human) {
        calls.push_back({place, nation->getNationID(), castle->getCastleID(), human->getHumanID()});
    });
    return calls;
}

// Nation 1 (head 1) holds castles 10 and 11, nation 2 (head 2) castle 20,
// nation 3 has no head person and holds castle 30, castle 40 has no owner.
// Person 100 is masterless, sixteen, at castle 11, and son of the head of
// nation 2.
class ComingOfAgeWorld : public TestLanguageWorld {
public:
    ComingOfAgeWorld() {
        addNation(1, 1, "Oda");
        addNation(2, 2, "Asai");
        // No person 999 is ever added, which is what leaves nation 3 without a head.
        addNation(3, 999, "Headless");
        addCastle(10, 1);
        addCastle(11, 1);
        addCastle(20, 2);
        addCastle(30, 3);
        addCastle(40, 0);
        addHuman(1, 1, 10);
        addHuman(2, 2, 20);
        youth = addHuman(100, 0, 11, 16);
        youth->setParentID(2);
    }
    // Officers of nation 1 until the castle counts n.
    void fill(int castleID, int n) {
        for (int i = 0; i < n; ++i)
            addHuman(nextID++, 1, castleID);
    }
    Human::Human* youth = nullptr;
    // Starts well above the IDs 1, 2, 100 and 101 used by the tests, so the officers do not
    // collide with them.
    int nextID = 200;
};

struct ComingOfAgeCase {
    const char* name;
    std::function<void(ComingOfAgeWorld&)> setUp;
    std::vector<NewComer> calls;
    int masterAfter;
    int castleAfter;
};

// Each row changes one thing in the ready world and states the calls, master and castle that
// follow. In the unchanged world the youth moves from castle 11 to 10, since the search starts at
// the nation's first castle and not at his own. Rows with an empty call list are persons the rule
// passes over without a report, unlike those reported as Masterless.
const ComingOfAgeCase kComingOfAgeCases[] = {
    // The parent heads another nation: the youth joins the nation he lives in.
    {"joinsTheFirstCastleOfTheNationHeLivesIn",
     [](ComingOfAgeWorld&) {},
     {{Place::JoinedNation, 1, 10, 100}},
     1,
     10},
    {"firstCastleFullJoinsTheNext",
     [](ComingOfAgeWorld& w) { w.fill(10, 7); },
     {{Place::JoinedNation, 1, 11, 100}},
     1,
     11},
    {"everyCastleFullStaysMasterless",
     [](ComingOfAgeWorld& w) {
         w.fill(10, 7);
         // Eight officers besides the youth himself, who does not serve yet.
         w.fill(11, 8);
     },
     {{Place::Masterless, 1, 11, 100}},
     0,
     11},
    {"parentHeadsNoNationStaysMasterless",
     [](ComingOfAgeWorld& w) { w.youth->setParentID(55); },
     {{Place::Masterless, 1, 11, 100}},
     0,
     11},
    {"age15",
     [](ComingOfAgeWorld& w) { w.youth->setBorn(static_cast<short>(kYear - 15)); },
     {},
     0,
     11},
    {"age17",
     [](ComingOfAgeWorld& w) { w.youth->setBorn(static_cast<short>(kYear - 17)); },
     {},
     0,
     11},
    {"alreadyServes", [](ComingOfAgeWorld& w) { w.youth->setMasterID(2); }, {}, 2, 11},
    {"typeOne", [](ComingOfAgeWorld& w) { w.youth->setType(Human::HumanType{1}); }, {}, 0, 11},
    {"notInPlay",
     [](ComingOfAgeWorld& w) { w.youth->setState(Human::HumanStatus::Inactive); },
     {},
     0,
     11},
    {"noSuchCastle", [](ComingOfAgeWorld& w) { w.youth->setCastleID(77); }, {}, 0, 77},
    {"castleWithoutOwner", [](ComingOfAgeWorld& w) { w.youth->setCastleID(40); }, {}, 0, 40},
    {"ownerWithoutHead", [](ComingOfAgeWorld& w) { w.youth->setCastleID(30); }, {}, 0, 30},
};

class ComingOfAgeTable : public ::testing::TestWithParam<ComingOfAgeCase> {};

TEST_P(ComingOfAgeTable, PlacesTheYouth) {
    const ComingOfAgeCase& c = GetParam();
    ComingOfAgeWorld world;
    // The change has to be made before the rule runs, as the rule reads age, parent and castle
    // only then.
    c.setUp(world);
    EXPECT_EQ(comingOfAge(world), c.calls);
    EXPECT_EQ(world.youth->getMasterID(), c.masterAfter);
    EXPECT_EQ(world.youth->getCastleID(), c.castleAfter);
    // Coming of age is decided without chance, so no draw may be recorded.
    EXPECT_TRUE(RulesWorld::draws().empty());
}

// The row's name becomes part of the test's name, so it has to be unique and made of letters,
// digits and underscores only.
INSTANTIATE_TEST_SUITE_P(NewComer, ComingOfAgeTable, ::testing::ValuesIn(kComingOfAgeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(NewComer, SeveralYouthsInPersonOrder) {
    ComingOfAgeWorld world;
    // The mirror image of the first youth: his parent heads nation 1 but he lives in nation 2, and
    // joins that one.
    Human::Human* second = world.addHuman(101, 0, 20, 16);
    second->setParentID(1);
    EXPECT_EQ(comingOfAge(world), (std::vector<NewComer>{{Place::JoinedNation, 1, 10, 100},
                                                         {Place::JoinedNation, 2, 20, 101}}));
}

// Notes the callbacks as comingOfAge() does. Here too nation and castle are used unchecked, so an
// invented person in a castle without owner must not be reported.
std::vector<NewComer> invent(RulesWorld& world, int year) {
    std::vector<NewComer> calls;
    HumanUtil::createVirtualHumans(
        world.pipe.get(), year,
        [&](Place place, Nation::Nation* nation, Castle::Castle* castle, Human::Human* human) {
            calls.push_back(
                {place, nation->getNationID(), castle->getCastleID(), human->getHumanID()});
        });
    return calls;
}

TEST(NewComer, FiveInventedPersonsAfterTheHighestID) {
    TestLanguageWorld world;
    world.addNation(1, 1, "Oda");
    world.addCastle(10, 1);
    world.addCastle(40, 0);  // without owner: no line
    world.addHuman(1, 1, 10)->setFamilyName("Oda");
    // The highest ID is 7 although there are only two persons, so the new IDs begin at 8 and do
    // not follow from the count.
    Human::Human* typeOne = world.addHuman(7, 0, 10);
    typeOne->setType(Human::HumanType{1});
    typeOne->setFamilyName("Never");
    typeOne->setFirstName("Copied");
    // Raw draws: person positions for the names (position 1 is of type 1 and
    // is drawn again), death, castle position; then the abilities.
    const std::vector<long> oneInvention = {1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
    std::vector<long> script;
    const long castles[] = {0, 1, 0, 1, 1};
    for (long castle : castles) {
        std::vector<long> draws = oneInvention;
        // Index 4 is the castle draw: 0 is castle 10 and 1 is castle 40. Another draw placed
        // before it would shift this index.
        draws[4] = castle;
        script.insert(script.end(), draws.begin(), draws.end());
    }
    Util::Utility::scriptRandom(script);

    const std::vector<NewComer> calls = invent(world, kYear + 1);
    // The persons get the IDs 8 to 12 and the castles 10, 40, 10, 40, 40. Only 8 and 10 land in
    // the castle with an owner, so five inventions give two calls.
    EXPECT_EQ(calls, (std::vector<NewComer>{{Place::Masterless, 1, 10, 8},
                                            {Place::Masterless, 1, 10, 10}}));
    ASSERT_EQ(world.humans()->getCount(), 7);
    // Positions 0 and 1 hold the two persons added above. Position 2 is ID 8 and used castles[0],
    // position 6 is ID 12 and used castles[4].
    for (int i = 2; i < 7; ++i) {
        Human::Human* made = world.humans()->getHuman(i);
        SCOPED_TRACE(i);
        EXPECT_EQ(made->getHumanID(), 6 + i);
        EXPECT_EQ(made->getFamilyName(), "Oda");
        EXPECT_EQ(made->getFirstName(), "Given");
        EXPECT_EQ(made->getBorn(), kYear + 17);
        EXPECT_EQ(made->getDeath(), kYear + 17 + 53);
        EXPECT_EQ(made->getState(), Human::HumanStatus::Inactive);
        EXPECT_EQ(made->getMasterID(), 0);
        EXPECT_EQ(made->getCastleID(), castles[i - 2] == 0 ? 10 : 40);
    }
    // Each invention: the family name (drawn twice), the first name, the
    // death, the castle, then the eleven ability draws; the list grows by one
    // each time.
    std::vector<int> expected;
    // n is the number of persons when an invention starts, and so the range of its three name
    // draws: 2 for the first, 6 for the fifth. Earlier inventions are thus among the persons a
    // name can be drawn from.
    for (int n = 2; n < 7; ++n) {
        const std::vector<int> one = {n, n, n, 5, 2, 100, 100, 100, 100, 100, 4, 4, 6, 10, 20, 4};
        expected.insert(expected.end(), one.begin(), one.end());
    }
    EXPECT_EQ(RulesWorld::draws(), expected);
}

TEST(NewComer, NoPersonOfTypeZeroInventsNobodyAndDrawsNothing) {
    TestLanguageWorld world;
    world.addNation(1, 1, "Oda");
    world.addCastle(10, 1);
    // The only person is of type 1. As such a person is drawn again and again until another type
    // turns up, the rule has to notice beforehand that there is none.
    world.addHuman(1, 1, 10)->setType(Human::HumanType{1});
    EXPECT_TRUE(invent(world, kYear).empty());
    EXPECT_EQ(world.humans()->getCount(), 1);
    EXPECT_TRUE(RulesWorld::draws().empty());
}

TEST(NewComer, WithoutCastlesTheInventedHaveNoCastleAndNoLine) {
    TestLanguageWorld world;
    world.addHuman(1, 0, 0);
    EXPECT_TRUE(invent(world, kYear).empty());
    // One person was there and five are added, so missing castles do not stop the inventions.
    // Nothing is scripted here, and the checks hold for whatever numbers are drawn.
    ASSERT_EQ(world.humans()->getCount(), 6);
    for (int i = 1; i < 6; ++i)
        EXPECT_EQ(world.humans()->getHuman(i)->getCastleID(), 0);
}

}  // namespace
}  // namespace Zandrel::Vantora
