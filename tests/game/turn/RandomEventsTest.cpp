// The random events: what each changes, the draws it makes in their order,
// and what its window shows.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "event/EventFactory.h"
#include "event/RandomEvents.h"
#include "game/turn/TurnWorld.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "world/Faction.h"
#include "world/FactionDatabase.h"

namespace Zandrel::Vantora {
namespace {

using RulesTest::RulesWorld;
using Util::Utility;

// The expected text colours of an event's window. In the cases below, white goes with an event
// that leaves the player's nation alone, green with a gain for him, red with a loss, and magenta
// with a new faction. The good harvest is the exception: it is expected in red although the food
// grows.
constexpr eng::Color4B kWhite{255, 255, 255, 255};
constexpr eng::Color4B kGreen{0, 255, 0, 255};
constexpr eng::Color4B kRed{255, 0, 0, 255};
constexpr eng::Color4B kMagenta{255, 0, 255, 255};

// Reads the title from the language data, so the tests hold whatever the wording is. at() throws
// on an index outside the array, so a missing entry fails the test instead of reading past the
// end.
std::string title(int k) {
    std::vector<std::string> names;
    Lib::LangUtil::getStringArray(&names, "EventName");
    return names.at(static_cast<std::size_t>(k));
}

// The text may hold places for names, so callers pass it through Utility::format with the names in
// the order the event uses them.
std::string message(int k) {
    std::vector<std::string> messages;
    Lib::LangUtil::getStringArray(&messages, "EventMessage");
    return messages.at(static_cast<std::size_t>(k));
}

// Province 1 (尾張) holds the player's castle 10 and the rival's castle 11;
// province 2 (美濃) only the rival's castle 20. The player is nation 1
// (head 1), the rival nation 2 (head 2).
class RandomEventTest : public ::testing::Test {
protected:
    // Builds the world in which a scripted 0 picks province 1 and nation 1, and a scripted 1 picks
    // province 2 and nation 2. The order of the add calls matters, because the draws choose by
    // position and the tests script those positions.
    void SetUp() override {
        world.addCountry(1, 0)->setName("尾張");
        world.addCountry(2, 0)->setName("美濃");
        world.addNation(1, 1, "織田", 0, 0, 100);
        world.addNation(2, 2, "今川", 0, 0, 100);
        c10 = world.addCastle(10, 1, 1);
        c11 = world.addCastle(11, 2, 1);
        c20 = world.addCastle(20, 2, 2);
        c10->setCastleName("清洲城");
        c20->setCastleName("駿府城");
        // The values lie close to the limits on purpose: food 990 near 999, town value 90 near
        // 100, durability 10 and castle 11's food 10 near 0. A moderate change then shows whether
        // the event clamps its result.
        setCastle(c10, 990, 90, 10);
        setCastle(c11, 10, 50, 60);
        setCastle(c20, 500, 50, 500);
        head1 = world.addHuman(1, 1, 10);
        head1->setFamilyName("織田");
        head1->setFirstName("信秀");
        head2 = world.addHuman(2, 2, 11);
        // Full allegiance lies far above the 40 at which an officer counts as disloyal, which
        // keeps the heads out of the draws for rebellion and desertion.
        head1->setAllegiance(100);
        head2->setAllegiance(100);
        world.setPlayer(1);
        world.attribute->setYear(RulesTest::kYear);
        ASSERT_TRUE(world.run());
    }

    // Sets everything the province events change, so a table can call it again before each row and
    // start from the same castle. The maximum of 1000 for food lies above the 999 at which the
    // harvest stops, so that stop does not come from the castle's own maximum.
    static void setCastle(Castle::Castle* castle, int food, int town, int durability) {
        castle->setFood(food);
        castle->setMaxFood(1000);
        castle->setTownValue(town);
        castle->setDurability(durability);
        castle->setMaxDurability(999);
        castle->setApprovalRate(static_cast<unsigned char>(50));
    }

    // A person of the nation at the castle, loyal unless told.
    Human::Human* officer(int id, int nationID, int castleID, int age = 30, int allegiance = 100) {
        // The default age of 30 makes a grown person, which heirs and founders of factions must
        // be. Persons are drawn by position in the order they were added, so a test that scripts
        // such a draw depends on the order of its officer() calls.
        Human::Human* h = world.addHuman(id, nationID, castleID, age);
        h->setAllegiance(static_cast<unsigned char>(allegiance));
        return h;
    }

    // Draws made since the world was made.
    static std::vector<int> draws() { return RulesWorld::draws(); }

    // Declared with the fixture, so each test gets a new world. The pointers below are filled in
    // SetUp() and refer to objects of this world.
    TurnTest::LayerWorld world;
    Castle::Castle* c10 = nullptr;
    Castle::Castle* c11 = nullptr;
    Castle::Castle* c20 = nullptr;
    Human::Human* head1 = nullptr;
    Human::Human* head2 = nullptr;
};

// One province event with its expected result. The script holds the answers given to the draws, in
// order, while draws holds the upper bounds the event must ask for. For the drought, answers 0, 4,
// 14 meet bounds 2, 15, 15: the province, then one draw per castle.
struct ProvinceCase {
    const char* name;
    // A function and not a ready event, because create() makes the draws and changes the world at
    // once. It must run after the castles, the month and the script are set.
    std::function<Event::Event*()> make;
    int month;
    std::vector<long> script;
    std::vector<int> draws;
    // Castles 10 and 11 afterwards: food, town value, durability.
    int food10, town10, durability10;
    int food11, town11, durability11;
    // The index of the event's title and message in the language arrays. It is not the index the
    // factory draws.
    int k;
    int picture;
    eng::Color4B colour;
};

// Both castles of province 1 are hit, whoever owns them, and castle 20 in province 2 is not. The
// first scripted answer is 0 in each row, which picks province 1.
TEST_F(RandomEventTest, ProvinceEventsChangeEveryCastleOfTheProvinceWithinTheirLimits) {
    // The amounts are 5 plus the draw: in the earthquake castle 11 loses 5 + 14 = 19 of its town
    // value of 50, leaving 31, and 5 + 0 of its durability of 60, leaving 55. In the religious
    // revolt the scripted 9 exceeds the bound of 5 and acts as 4, so castle 10's durability falls
    // by 5 + 4 to 1.
    const std::vector<ProvinceCase> cases = {
        // Food 990 - 9; 10 - 24 stops at 0.
        {"drought",
         [] { return Event::Hideri::create(); },
         4,
         {0, 4, 14},
         {2, 15, 15},
         981,
         90,
         10,
         0,
         50,
         60,
         0,
         1,
         kRed},
        // Town then durability per castle; 10 - 35 stops at 0.
        {"earthquake",
         [] { return Event::Jishin::create(); },
         4,
         {0, 0, 30, 14, 0},
         {2, 15, 45, 15, 45},
         990,
         85,
         0,
         10,
         31,
         55,
         1,
         1,
         kRed},
        {"heavy rain",
         [] { return Event::Oame::create(); },
         4,
         {0, 3, 5},
         {2, 15, 15},
         990,
         82,
         10,
         10,
         40,
         60,
         2,
         1,
         kRed},
        {"religious revolt",
         [] { return Event::IkkouIkki::create(); },
         4,
         {0, 0, 9, 4, 4},
         {2, 5, 5, 5, 5},
         990,
         85,
         1,
         10,
         41,
         51,
         5,
         2,
         kRed},
        {"typhoon in September",
         [] { return Event::Taifu::create(); },
         9,
         {0, 1, 2, 3, 4},
         {2, 15, 45, 15, 45},
         990,
         84,
         3,
         10,
         42,
         51,
         8,
         10,
         kRed},
        // 990 + 20 stops at 999; the harvest is red when it concerns the player.
        {"good harvest in October",
         [] { return Event::Housaku::create(); },
         10,
         {0, 15, 15},
         {2, 25, 25},
         999,
         90,
         10,
         30,
         50,
         60,
         9,
         1,
         kRed},
        // 90 + 15 stops at 100.
        {"local product",
         [] { return Event::Tokusanbutsu::create(); },
         4,
         {0, 10, 0},
         {2, 20, 20},
         990,
         100,
         10,
         10,
         55,
         60,
         14,
         10,
         kGreen},
    };
    for (const ProvinceCase& c : cases) {
        SCOPED_TRACE(c.name);
        // The previous row has changed both castles, and without this its losses would carry over
        // into the expected values. Castle 20 needs no reset because no row touches it.
        setCastle(c10, 990, 90, 10);
        setCastle(c11, 10, 50, 60);
        // Empties the log of draws, so the comparison below sees the draws of this row alone.
        Utility::resetRandom();
        // The typhoon and the good harvest give no event outside their season, so the month has to
        // be set before the event is made.
        world.attribute->setMonth(c.month);
        Utility::scriptRandom(c.script);
        Event::Event* event = c.make();
        ASSERT_NE(event, nullptr);
        // Compares the whole list, so an extra, missing or reordered draw fails even when the
        // castles come out right.
        EXPECT_EQ(draws(), c.draws);
        EXPECT_EQ(c10->getFood(), c.food10);
        EXPECT_EQ(c10->getTownValue(), c.town10);
        EXPECT_EQ(c10->getDurability(), c.durability10);
        EXPECT_EQ(c11->getFood(), c.food11);
        EXPECT_EQ(c11->getTownValue(), c.town11);
        EXPECT_EQ(c11->getDurability(), c.durability11);
        EXPECT_EQ(c20->getFood(), 500);  // another province
        EXPECT_EQ(event->getTitle(), title(c.k));
        EXPECT_EQ(event->getShowMessage(), Utility::format(message(c.k), "尾張"));
        EXPECT_EQ(event->getImageType(), c.picture);
        EXPECT_EQ(event->getMessageColor(), c.colour);
    }
}

// The answer 1 picks province 2, whose single castle takes one more draw. That draw of 0 costs the
// least a drought can take, 5 of 500, which leaves 495.
TEST_F(RandomEventTest, AProvinceWithoutThePlayersCastlesStaysWhite) {
    Utility::scriptRandom({1, 0});
    Event::Event* event = Event::Hideri::create();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(c20->getFood(), 495);
    EXPECT_EQ(event->getShowMessage(), Utility::format(message(0), "美濃"));
    EXPECT_EQ(event->getMessageColor(), kWhite);
}

// The months are the ones just before each season: August for the typhoon and September for the
// harvest. The month must be checked before the province is drawn, or a refused event would use up
// random numbers.
TEST_F(RandomEventTest, TheSeasonalEventsOutOfSeasonDrawNothing) {
    world.attribute->setMonth(8);
    EXPECT_EQ(Event::Taifu::create(), nullptr);
    world.attribute->setMonth(9);
    EXPECT_EQ(Event::Housaku::create(), nullptr);
    EXPECT_TRUE(draws().empty());
    EXPECT_EQ(c10->getTownValue(), 90);
    EXPECT_EQ(c10->getFood(), 990);
}

// The loss is what gets truncated, not the rest: 12 per cent of 8 is 0.96, so nothing is lost, and
// of 9 it is 1.08, so one soldier is. Truncating the rest would turn 5 into 4. Someone at 0 ends
// with 10, while 5 stays 5.
TEST_F(RandomEventTest, SoldierLossesTruncateAndANearEmptyOfficerGetsTen) {
    // Everyone enabled at castle 10, masterless persons and children
    // included; the dead are left alone.
    const std::vector<int> before = {5, 8, 9, 0, 1000, 1000};
    std::vector<Human::Human*> people;
    for (std::size_t i = 0; i < before.size(); ++i) {
        // Person 3 is a child of 10 and person 4 has no master, which shows that neither age nor
        // nation spares anyone at the castle.
        Human::Human* h =
            world.addHuman(100 + static_cast<int>(i), i == 4 ? 0 : 1, 10, i == 3 ? 10 : 30);
        h->setMilitaryPower(before[i]);
        people.push_back(h);
    }
    // Has the same 1000 soldiers as person 4, so the two differ in being alive: one loses soldiers
    // and the other keeps all of them.
    people[5]->setState(Human::HumanStatus::Dead);
    head1->setMilitaryPower(0);

    struct LossCase {
        const char* name;
        std::function<Event::Event*()> make;
        std::vector<long> script;
        std::vector<int> after;
    };
    // The three rates show at 1000 soldiers as 880, 900 and 930. At 9 only the 12 per cent reaches
    // a whole soldier; 10 per cent is 0.9 and 7 per cent is 0.63, so both leave 9.
    const std::vector<LossCase> cases = {
        {"epidemic, 12 per cent",
         [] { return Event::Ekibyou::create(); },
         {0},
         {5, 8, 8, 10, 880, 1000}},
        {"religious revolt, 10 per cent",
         [] { return Event::IkkouIkki::create(); },
         {0, 0, 0, 0, 0},
         {5, 8, 9, 10, 900, 1000}},
        {"peasant revolt, 7 per cent",
         [] { return eng::createAutoreleased<Event::Ikki>(); },
         {0, 0, 0},
         {5, 8, 9, 10, 930, 1000}},
    };
    for (const LossCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Undoes the losses of the previous row, since the expected values are worked out from the
        // starting numbers.
        for (std::size_t i = 0; i < before.size(); ++i)
            people[i]->setMilitaryPower(before[i]);
        Utility::scriptRandom(c.script);
        Event::Event* event = c.make();
        ASSERT_NE(event, nullptr);
        for (std::size_t i = 0; i < before.size(); ++i)
            EXPECT_EQ(people[i]->getMilitaryPower(), c.after[i]) << i;
        EXPECT_EQ(head1->getMilitaryPower(), 10);  // the head at 0 also gets 10
        // Back to 0 for the next row. Left at 10, the head would lose a soldier to the 10 per cent
        // of the religious revolt and end with 9.
        head1->setMilitaryPower(0);
    }
}

// The law adds 1 plus its draw, so a draw of 2 turns 990 into 993 and a draw of 0 turns 998 into
// 999. Rice production adds a fixed 5 points, and its further draws go to the approval of the
// nation's castles: one for the player, two for the rival with castles 11 and 20.
TEST_F(RandomEventTest, TheLawAndRiceProductionKeepThePointsWithinTheirLimit) {
    struct Case {
        const char* name;
        bool law;
        std::vector<long> script;
        int points;
        int after;
        std::vector<int> draws;
        eng::Color4B colour;
    };
    const std::vector<Case> cases = {
        {"law, 990 + 3", true, {0, 2}, 990, 993, {2, 3}, kGreen},
        {"law above 998 gives 999", true, {0, 0}, 998, 999, {2, 3}, kGreen},
        {"law for the rival", true, {1, 2}, 100, 103, {2, 3}, kWhite},
        // One approval draw per castle of the nation; 997 + 5 stops at 999.
        {"rice production", false, {0, 5}, 997, 999, {2, 10}, kGreen},
        {"rice production for the rival", false, {1, 0, 0}, 100, 105, {2, 10, 10}, kWhite},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utility::resetRandom();
        // The event's first draw picks the nation by its position in the list, so the same number
        // finds the nation whose points are checked.
        Nation::Nation* nation = world.nations()->getNation(c.script[0] == 0 ? 0 : 1);
        nation->setPoint(c.points);
        // Set again in each row, because rice production raises it. The player's draw of 5 gives 5
        // + 5 = 10, and 95 + 10 stops at 100.
        c10->setApprovalRate(95);
        Utility::scriptRandom(c.script);
        // One side is cast because the two event classes have no common pointer type of their own;
        // the other side then converts to the base.
        Event::Event* event = c.law ? static_cast<Event::Event*>(Event::Hatto::create())
                                    : Event::KomeSeisan::create();
        ASSERT_NE(event, nullptr);
        EXPECT_EQ(nation->getPoint(), c.after);
        EXPECT_EQ(draws(), c.draws);
        const int k = c.law ? 10 : 15;
        EXPECT_EQ(event->getTitle(), title(k));
        EXPECT_EQ(event->getShowMessage(), Utility::format(message(k), nation->getName()));
        EXPECT_EQ(event->getImageType(), c.law ? 11 : 10);
        EXPECT_EQ(event->getMessageColor(), c.colour);
        if (!c.law && c.script[0] == 0) {
            EXPECT_EQ(c10->getApprovalRate(), 100);  // 95 + 10
        }
    }
}

// A draw of 0 out of 5 selects a person, and a second draw out of 2 chooses power on 0 and
// intellect on 1. Persons of other nations and those with both values full still take the first
// draw, which keeps the sequence in step, but not the second.
TEST_F(RandomEventTest, TheBookOfStrategyDrawsForEveryPersonAndAgainOnlyForOneWhoGains) {
    Human::Human* strong = officer(100, 1, 10);  // power full, intellect 60
    strong->setPower(100);
    strong->setIntellect(60);
    Human::Human* full = officer(101, 1, 10);  // both full: never gains
    full->setPower(100);
    full->setIntellect(100);
    Human::Human* wise = officer(102, 1, 10);  // intellect full, power 50
    wise->setPower(50);
    wise->setIntellect(100);
    Human::Human* rival = officer(103, 2, 11);
    head1->setIntellect(40);
    // Nation 1; head1 0 then 1 (intellect); head2 0 (another nation); strong
    // 0 then 0 (power is full, so intellect); full 0; wise 0 then 1
    // (intellect is full, so power); rival 3.
    Utility::scriptRandom({0, 0, 1, 0, 0, 0, 0, 0, 1, 3});
    Event::Event* event = Event::GunryakunoSyo::create();
    ASSERT_NE(event, nullptr);
    // Ten draws: the nation, one for each of the six persons, and a second one for head1, strong
    // and wise. The second is made even if one value is already full, and its answer then gives
    // way to the value that can still grow.
    EXPECT_EQ(draws(), (std::vector<int>{2, 5, 2, 5, 5, 2, 5, 5, 2, 5}));
    EXPECT_EQ(head1->getIntellect(), 41);
    EXPECT_EQ(strong->getIntellect(), 61);
    EXPECT_EQ(strong->getPower(), 100);
    EXPECT_EQ(full->getPower(), 100);
    EXPECT_EQ(full->getIntellect(), 100);
    EXPECT_EQ(wise->getPower(), 51);
    EXPECT_EQ(rival->getPower(), 0);
    EXPECT_EQ(event->getTitle(), title(6));
    EXPECT_EQ(event->getImageType(), 5);
    EXPECT_EQ(event->getMessageColor(), kGreen);
}

// After the nation, one draw out of 5 is made per person, whichever nation he serves, and 0 brings
// the soldiers. head2 draws 0 too but gets nothing, as nation 1 was chosen. 9950 + 100 stops at
// 10000.
TEST_F(RandomEventTest, LocalLordsBringAHundredSoldiersUpToTenThousand) {
    head1->setMilitaryPower(9950);
    Human::Human* other = officer(100, 1, 10);
    other->setMilitaryPower(300);
    Human::Human* missed = officer(101, 1, 10);
    missed->setMilitaryPower(300);
    Utility::scriptRandom({0, 0, 0, 0, 4});
    Event::Event* event = Event::KokujinShuu::create();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{2, 5, 5, 5, 5}));
    EXPECT_EQ(head1->getMilitaryPower(), 10000);
    EXPECT_EQ(head2->getMilitaryPower(), 0);  // serves the rival
    EXPECT_EQ(other->getMilitaryPower(), 400);
    EXPECT_EQ(missed->getMilitaryPower(), 300);
    EXPECT_EQ(event->getTitle(), title(16));
    EXPECT_EQ(event->getImageType(), 12);
}

TEST_F(RandomEventTest, ASuccessionGoesToALivingGrownChildWhereverHeServes) {
    // Sixteen is the youngest age that counts here; the brother of 15 below is left out. Together
    // they fix the boundary.
    Human::Human* grown = officer(100, 1, 10, 16);
    grown->setParentID(1);
    Human::Human* dead = officer(101, 1, 10, 30);
    dead->setParentID(1);
    dead->setState(Human::HumanStatus::Dead);
    Human::Human* young = officer(102, 1, 10, 15);
    young->setParentID(1);
    Human::Human* abroad = officer(103, 2, 20, 20);
    abroad->setParentID(1);
    abroad->setFamilyName("織田");
    abroad->setFirstName("信広");

    // No event on a draw of 5.
    Utility::scriptRandom({5});
    // The first draw is out of 100 and must be below 5. With a 5 the event ends before a nation is
    // drawn, hence the single entry in the log.
    EXPECT_EQ(Event::OieSoudou::create(), nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{100}));
    // The rival's head has no child.
    Utility::resetRandom();
    Utility::scriptRandom({4, 1});
    // The answer 4 passes, and nation 2 is drawn. With no heir there is no third draw, and the
    // head must stay as he was, so the heirs have to be looked for before he retires.
    EXPECT_EQ(Event::OieSoudou::create(), nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{100, 2}));
    EXPECT_EQ(head2->getState(), Human::HumanStatus::Normal);

    // The heirs are the grown child and the one abroad; the second is drawn.
    Utility::resetRandom();
    Utility::scriptRandom({4, 0, 1});
    Event::Event* event = Event::OieSoudou::create();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{100, 2, 2}));
    // Only the nation's head changes. The heir still serves nation 2, so code that looks for a
    // head among his nation's own people would not find this one.
    EXPECT_EQ(world.nations()->getNationByID(1)->getHeadID(), 103);
    // The old head retires and leaves his castle, but keeps nation 1 as his master.
    EXPECT_EQ(head1->getState(), Human::HumanStatus::Retired);
    EXPECT_EQ(head1->getCastleID(), 0);
    EXPECT_EQ(head1->getMasterID(), 1);
    EXPECT_EQ(abroad->getMasterID(), 2);  // keeps his master and castle
    EXPECT_EQ(abroad->getCastleID(), 20);
    EXPECT_EQ(event->getTitle(), title(7));
    EXPECT_EQ(event->getShowMessage(), Utility::format(message(7), "織田", "織田信秀", "織田信広"));
    EXPECT_EQ(event->getImageType(), 7);
    EXPECT_EQ(event->getMessageColor(), kRed);
}

// Those left out as candidates are the head, his child, the member of another faction, the child
// of 12 and the rival's people. Of the three who remain, the second founds the faction and is not
// asked again; the other two draw in order.
TEST_F(RandomEventTest, AFactionIsFoundedByAGrownOfficerAndOthersMayJoin) {
    auto* existing = new Faction::Faction();
    // The existing faction has ID 3, so the new one is expected under 4, the next number after it.
    // A number taken from the count, which is 1, would not give that.
    existing->setFactionID(3);
    world.pipe->getFactionDatabase()->add(existing);
    Human::Human* joiner = officer(100, 1, 10);
    Human::Human* inFaction = officer(101, 1, 10);
    inFaction->setFactionID(3);
    Human::Human* headsChild = officer(102, 1, 10);
    headsChild->setParentID(1);
    officer(103, 1, 10, 12);  // a child
    Human::Human* founder = officer(104, 1, 10);
    founder->setFamilyName("柴田");
    founder->setFirstName("勝家");
    Human::Human* stays = officer(105, 1, 10);
    // Candidates: joiner, founder, stays; the founder is the second; the
    // others draw 0 (joins) and 2.
    Utility::scriptRandom({0, 1, 0, 2});
    Event::Event* event = Event::HabatsuKessei::create();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{2, 3, 3, 3}));
    Faction::Faction* faction = world.pipe->getFactionDatabase()->getFactionByID(4);
    ASSERT_NE(faction, nullptr);
    EXPECT_EQ(faction->getHeadHumanID(), 104);
    EXPECT_EQ(founder->getFactionID(), 4);
    EXPECT_EQ(joiner->getFactionID(), 4);
    EXPECT_EQ(stays->getFactionID(), 0);
    EXPECT_EQ(inFaction->getFactionID(), 3);
    EXPECT_EQ(headsChild->getFactionID(), 0);
    EXPECT_EQ(head1->getFactionID(), 0);
    EXPECT_EQ(event->getShowMessage(), Utility::format(message(13), "織田", "柴田勝家"));
    EXPECT_EQ(event->getImageType(), 12);
    EXPECT_EQ(event->getMessageColor(), kMagenta);
}

// The nation is drawn before its candidates are gathered, so one draw is made. No faction may be
// left in the database when the event comes to nothing.
TEST_F(RandomEventTest, ANationWhoseOnlyCandidateIsTheHeadFormsNoFaction) {
    Utility::scriptRandom({0});
    EXPECT_EQ(Event::HabatsuKessei::create(), nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{2}));
    EXPECT_EQ(world.pipe->getFactionDatabase()->getCount(), 0);
}

// Nation 1 gets a second castle, 12, with nobody in it; officer 100 is
// disloyal.
class DisloyalTest : public RandomEventTest {
protected:
    // The base SetUp() must run first, as it creates the nation and the persons that this one adds
    // to. Allegiance 40 is the highest that counts as disloyal, and officer 101 with 41 lies just
    // above it.
    void SetUp() override {
        RandomEventTest::SetUp();
        world.addCastle(12, 1, 1)->setCastleName("那古野城");
        rebel = officer(100, 1, 10, 30, 40);
        rebel->setFamilyName("明智");
        rebel->setFirstName("光秀");
        officer(101, 1, 10, 30, 41);  // loyal enough
    }
    Human::Human* rebel = nullptr;
};

// The first draw passes up to 20. The bounds 1 and 1 are the numbers of disloyal officers and of
// empty castles: castle 10 has people in it, which leaves castle 12. The money is 300 plus the
// last draw, 300 + 99 = 399.
TEST_F(DisloyalTest, ARebelFoundsANationInAnEmptyCastleOfHisNation) {
    Utility::scriptRandom({20, 0, 0, 99});
    Event::Event* event = Event::Muhon::create();
    ASSERT_NE(event, nullptr);
    const std::vector<int> made = draws();
    // Founding the nation may draw further numbers, which are not compared here. The length has to
    // be checked first, because begin() + 4 on a shorter list would be undefined.
    ASSERT_GE(made.size(), 4u);
    EXPECT_EQ(std::vector<int>(made.begin(), made.begin() + 4), (std::vector<int>{100, 1, 1, 700}));
    Nation::Nation* founded = world.nations()->getNationByHeadID(100);
    ASSERT_NE(founded, nullptr);
    EXPECT_EQ(founded->getMoney(), 399);
    EXPECT_EQ(world.castles()->getCastleByID(12)->getNationID(), founded->getNationID());
    EXPECT_EQ(rebel->getMasterID(), founded->getNationID());
    EXPECT_EQ(event->getTitle(), title(11));
    EXPECT_EQ(event->getShowMessage(),
              Utility::format(message(11), "織田", "明智光秀", "那古野城"));
    EXPECT_EQ(event->getImageType(), 2);
    EXPECT_EQ(event->getMessageColor(), kRed);
}

// The rows share one world, and what arrange changes stays for the rows after it. Officer 99,
// added in the third row, is the head's child in the fourth as well, and the last row has to raise
// his allegiance too. The rows cannot be reordered freely.
TEST_F(DisloyalTest, NoRebellionOrDesertionWhenTheRuleSaysNo) {
    struct Case {
        const char* name;
        bool rebellion;
        std::function<void()> arrange;
        std::vector<long> script;
        std::vector<int> draws;
    };
    const std::vector<Case> cases = {
        {"rebellion above 20", true, [] {}, {21}, {100}},
        {"desertion above 20", false, [] {}, {21}, {100}},
        // The head's child is drawn: no second choice.
        {"a head's child",
         true,
         [this] { officer(99, 1, 10, 20, 10)->setParentID(1); },
         {0, 1},
         {100, 2}},
        {"a deserting head's child", false, [] {}, {0, 1}, {100, 2}},
        // A nation with one castle keeps it.
        {"the last castle",
         true,
         [this] { world.castles()->getCastleByID(12)->setNationID(2); },
         {0, 0},
         {100, 2}},
        // Nobody is disloyal.
        {"nobody disloyal",
         false,
         [this] {
             rebel->setAllegiance(41);
             world.humans()->getHumanByID(99)->setAllegiance(41);
         },
         {0},
         {100}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Utility::resetRandom();
        c.arrange();
        Utility::scriptRandom(c.script);
        Event::Event* event = c.rebellion ? static_cast<Event::Event*>(Event::Muhon::create())
                                          : Event::Shuppon::create();
        EXPECT_EQ(event, nullptr);
        // The log shows where each rule stops the event: after the chance, {100}, or after the
        // choice among the two disloyal officers, {100, 2}. In the castle case no castle is drawn
        // any more.
        EXPECT_EQ(draws(), c.draws);
    }
    // No refused rebellion may leave a nation behind, so the two from the base SetUp() remain.
    EXPECT_EQ(world.nations()->getCount(), 2);
}

// A deserter becomes masterless, with master 0, but stays in castle 10. He founds nothing and
// takes no castle, so two draws are enough: the chance and the choice among one disloyal officer.
TEST_F(DisloyalTest, ADeserterLeavesHisNationAndStays) {
    Utility::scriptRandom({0, 0});
    Event::Event* event = Event::Shuppon::create();
    ASSERT_NE(event, nullptr);
    EXPECT_EQ(draws(), (std::vector<int>{100, 1}));
    EXPECT_EQ(rebel->getMasterID(), 0);
    EXPECT_EQ(rebel->getCastleID(), 10);
    EXPECT_EQ(event->getShowMessage(), Utility::format(message(12), "織田", "明智光秀"));
    EXPECT_EQ(event->getImageType(), 8);
    EXPECT_EQ(event->getMessageColor(), kRed);
}

TEST_F(DisloyalTest, TheFactoryMakesTheClassOfEachDrawnIndex) {
    // A grown child of head 1, without whom the succession at index 6 would have no heir and give
    // no event. He becomes head of nation 1 there, and the later rounds run with him.
    Human::Human* heir = officer(102, 1, 10, 20);
    heir->setParentID(1);
    // The position in this list is the number the factory draws. From the religious revolt on it
    // is one lower than the title index: 4 against 5 there, 15 against 16 for the local lords. The
    // two must not be mixed up.
    const std::vector<std::function<bool(Event::Event*)>> kinds = {
        [](Event::Event* e) { return dynamic_cast<Event::Hideri*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Jishin*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Oame*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Ekibyou*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::IkkouIkki*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::GunryakunoSyo*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::OieSoudou*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Taifu*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Housaku*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Hatto*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Muhon*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Shuppon*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::HabatsuKessei*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::Tokusanbutsu*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::KomeSeisan*>(e) != nullptr; },
        [](Event::Event* e) { return dynamic_cast<Event::KokujinShuu*>(e) != nullptr; },
    };
    // Stops the test if the factory gets more kinds than this list has, since kinds[i] would then
    // read past its end.
    ASSERT_EQ(kinds.size(), static_cast<std::size_t>(Event::EventFactory::kEventKinds));
    for (int i = 0; i < Event::EventFactory::kEventKinds; ++i) {
        SCOPED_TRACE(i);
        // The typhoon at index 7 needs September and the good harvest at 8 needs October. The
        // other kinds do not depend on the month here.
        world.attribute->setMonth(i == 7 ? 9 : 10);
        if (i == 11) {
            // The rebel heads his own nation by now: another one deserts.
            rebel->setAllegiance(100);
            officer(103, 1, 10, 30, 10);
        }
        // Later draws of 0: the first province and nation, the rebel (first
        // disloyal officer) and the first heir.
        std::vector<long> script(40, 0);
        // The first answer is the factory's own draw; the zeros after it go to the event it makes.
        // A 0 also passes the chances of the succession, the rebellion and the desertion.
        script[0] = i;
        Utility::scriptRandom(script);
        Event::Event* event = Event::EventFactory::createRandom();
        ASSERT_NE(event, nullptr);
        EXPECT_TRUE(kinds[static_cast<std::size_t>(i)](event));
        // Drops the zeros this round did not use, so that the next round starts with its own
        // index.
        Utility::resetRandom();
    }
}

// Without provinces and nations there is nothing to choose from, and the events must return before
// asking for a number, as a draw among zero entries has no valid answer.
TEST(RandomEvents, EventsOverAnEmptyListAreNoEventAndDrawNothing) {
    TurnTest::LayerWorld empty;
    ASSERT_TRUE(empty.run());
    EXPECT_EQ(Event::Hideri::create(), nullptr);
    EXPECT_EQ(Event::Hatto::create(), nullptr);
    EXPECT_EQ(Event::KomeSeisan::create(), nullptr);
    EXPECT_EQ(Event::HabatsuKessei::create(), nullptr);
    EXPECT_TRUE(RulesWorld::draws().empty());
}

}  // namespace
}  // namespace Zandrel::Vantora
