// Money, points and food near the int limits, read from a scenario file (the
// loader takes any int there): the rules must clamp them into range rather
// than overflow.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>

#include "core/FileFixture.h"
#include "core/WorldFixture.h"
#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "rules/NationUtil.h"
#include "world/Castle.h"
#include "world/CastleDatabase.h"
#include "world/DatabasePipe.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"
#include "world/SaveData.h"

namespace Zandrel::Vantora {
namespace {

// Builds small scenario files with a number pushed to the edge of int and runs single rules on the
// loaded world. An Extremes value is encoded by minimalScenario(), then written to a temporary
// file and read back by load(), which leaves the world in the fixture's pipe and attribute. Each
// Case pairs a rule with a getter, and the loop compares what the getter reads afterwards with the
// clamped number expected. load() has to run before nation() or castle(), since both search the
// current pipe.
constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// The few fields a case sets; everything else is an ordinary small world.
struct Extremes {
    // Cases use designated initialisers, so a field they leave out keeps its default here. The
    // initialisers must follow the order of declaration: {.money = 0, .town = kIntMax, .castles =
    // 3} stops compiling if castles moves above town.
    int money = 500;
    int point = 10;
    int food = 100;
    int town = 100;
    int stipend = 20;
    int castles = 1;
    int servants = 1;
};

// One nation (ID 1, head 100) with servants (101, ...) drawing the stipend,
// holding `castles` castles (10, 11, ...) of the given food and town value.
TestSupport::Bytes minimalScenario(const Extremes& x) {
    TestSupport::WorldRows w;
    w.nations = {{1, "Oda", 100, 30, x.money, x.point}};
    const auto person = [&](int id, int stipend) {
        return TestSupport::HumanRow{id, 1,       0,  0,  "F",  "G", 1520, 1600, 60,
                                     60, 60,      60, 60, 1000, 90,  0,    1,    0,
                                     70, stipend, 1,  0,  0,    0,   10,   0,    0};
    };
    // The head gets a stipend of 0, so the nation's stipend total is servants times x.stipend and
    // nothing else.
    w.humans = {person(100, 0)};
    for (int i = 0; i < x.servants; ++i)
        w.humans.push_back(person(101 + i, x.stipend));
    for (int i = 0; i < x.castles; ++i) {
        w.castles.push_back(
            {10 + i, "C", 500, 800, 0, x.town, 40, x.food, 999, 60, 100, 200, 5, 1, 1, 0});
    }
    w.countries = {{5, "Owari", 0, 0, 1}};
    return TestSupport::encodeScenario({}, w);
}

class ExtremeValues : public testing::Test {
protected:
    void SetUp() override { TestSupport::openTestLanguage(); }
    void TearDown() override {
        // Both references are dropped before the pool is drained, so the fixture no longer holds
        // the objects when the pool lets go of its own.
        attribute = nullptr;
        pipe = nullptr;
        eng::AutoreleasePool::instance().drain();
    }

    // Replaces the pipe and attribute of any earlier call, so a case does not see the money or
    // food left by the one before. ASSERT_TRUE only compiles in a function returning void, hence
    // the results go into members.
    void load(const Extremes& x) {
        const std::string path = dir.write("scenario.vtx", minimalScenario(x).data);
        pipe = eng::RefPtr<DatabasePipe>(DatabasePipe::create());
        ASSERT_TRUE(pipe->load(path));
        attribute = eng::RefPtr<PlayerAttribute>(PlayerAttribute::create(pipe.get()));
    }
    Nation::Nation* nation() const { return pipe->getNationDatabase()->getNationByID(1); }
    // Castle 10 is the first one written, so it exists whenever castles is at least 1.
    Castle::Castle* castle() const { return pipe->getCastleDatabase()->getCastleByID(10); }

    TestSupport::TempDir dir;
    eng::RefPtr<DatabasePipe> pipe;
    eng::RefPtr<PlayerAttribute> attribute;
};

struct Case {
    const char* name;
    Extremes values;
    // Played by nation 1 on the generous difficulty (its income is scaled up).
    bool playedGenerous;
    // The rule changes the world, and the result is read from it afterwards; the lambdas ignore
    // the parameters they have no use for.
    std::function<void(DatabasePipe*, PlayerAttribute*)> rule;
    std::function<int(Nation::Nation*, Castle::Castle*)> result;
    int expected;
};

TEST_F(ExtremeValues, SumsClampIntoRangeInsteadOfOverflowing) {
    using Nation::NationUtil;
    const auto money = [](Nation::Nation* n, Castle::Castle*) { return n->getMoney(); };
    const auto points = [](Nation::Nation* n, Castle::Castle*) { return n->getPoint(); };
    const auto food = [](Nation::Nation*, Castle::Castle* c) { return c->getFood(); };
    const auto pay = [](DatabasePipe* p, PlayerAttribute*) { NationUtil::paymentOfficialpay(p); };
    const auto income = [](DatabasePipe* p, PlayerAttribute* a) { NationUtil::addMoney(a, p); };

    // With the largest stipend, 500 - 2147483647 is -2147483147, which an int still holds. The
    // expected 500 means that a payment the treasury cannot cover is not taken at all, rather than
    // taken down to 0.
    const Case cases[] = {
        // money - stipend would wrap to about -2.1 billion; the treasury stops
        // at its limit, as for any other negative stipend.
        {"stipend near the smallest int", {.stipend = kIntMin}, false, pay, money, 99999},
        {"stipend near the largest int", {.stipend = kIntMax}, false, pay, money, 500},
        {"treasury near the largest int", {.money = kIntMax}, false, income, money, 99999},
        {"town incomes that sum past the largest int",
         {.money = 0, .town = kIntMax, .castles = 3},
         false,
         income,
         money,
         99999},
        {"scaled town income past the largest int",
         {.money = 0, .town = kIntMax},
         true,
         income,
         money,
         99999},
        {"points near the largest int",
         {.point = kIntMax},
         false,
         [](DatabasePipe* p, PlayerAttribute* a) { NationUtil::addPoint(a, p); },
         points,
         999},
        {"food near the largest int",
         {.food = kIntMax},
         false,
         [](DatabasePipe* p, PlayerAttribute* a) {
             NationUtil::addFood(a, p->getCastleDatabase());
         },
         food,
         999},
        {"food near the smallest int under siege",
         {.food = kIntMin},
         false,
         [](DatabasePipe* p, PlayerAttribute*) {
             // Person 101 is the first servant, present because servants defaults to 1.
             Castle::CastleUtil::executeSiege(p->getHumanDatabase()->getHumanByID(101),
                                              p->getCastleDatabase()->getCastleByID(10));
         },
         food,
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        load(c.values);
        // Has to come before the rule runs: the scaling applies to the nation selected as the
        // player's.
        if (c.playedGenerous) {
            attribute->setSelectNation(1);
            attribute->getSaveDataHeader()->setDifficulty(1);
        }
        c.rule(pipe.get(), attribute.get());
        EXPECT_EQ(c.result(nation(), castle()), c.expected);
    }
}

TEST_F(ExtremeValues, StipendTotalsClampIntoRange) {
    // Two stipends of 2147483647 add up to 4294967294, which would wrap to -2 in 32 bits; the
    // total is expected to stay at the largest int.
    load({.stipend = kIntMax, .servants = 2});
    EXPECT_EQ(Human::HumanUtil::getOfficialPayTotal(pipe.get(), 1), kIntMax);
}

}  // namespace
}  // namespace Zandrel::Vantora
