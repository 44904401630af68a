// The world's side of the month update: the date, the months played, the
// money per castle, the seasonal income and harvest, in their order.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/rules/RulesWorld.h"
#include "game/support/SmallWorld.h"
#include "rules/NationUtil.h"
#include "turn/MonthRules.h"

namespace Zandrel::Vantora {
namespace {

using RulesTest::kYear;
using RulesTest::RulesWorld;

// The player's nation 1 with one castle of farms 100 (a harvest of 11) and an
// income of 10 a month, and a nation 2 without castles.
class MonthWorld : private GameTest::PackagedLanguage, public RulesWorld {
public:
    MonthWorld() {
        addNation(1, 1, "Oda", 0, 1000);
        addNation(2, 2, "Landless", 0, 500);
        Castle::Castle* castle = addCastle(10, 1);
        castle->setFarms(100);
        castle->setFood(50);
        castle->setApprovalRate(18);  // int(18 x 0.45) + 2 = 10
        addHuman(1, 1, 10);
        addHuman(2, 2, 0);
        setPlayer(1);
        attribute->setYear(kYear);
    }
    int money(int nationID) { return nations()->getNationByID(nationID)->getMoney(); }
};

struct MonthCase {
    int from;
    int to;
    int moneyGain;  // 7 for the castle, plus the income of 10 in months 3 and 9
    int foodGain;   // the harvest of month 10
};

const MonthCase kMonthCases[] = {
    {2, 3, 17, 0}, {8, 9, 17, 0}, {9, 10, 7, 11}, {12, 1, 7, 0}, {5, 6, 7, 0},
};

class MonthTable : public ::testing::TestWithParam<MonthCase> {};

TEST_P(MonthTable, MonthChange) {
    const MonthCase& c = GetParam();
    MonthWorld world;
    world.attribute->setMonth(c.from);
    const int turns = world.attribute->getSaveDataHeader()->getTurnCount();

    const Turn::MonthChange change = Turn::applyMonthRules(world.attribute.get(), world.pipe.get());

    EXPECT_EQ(change.year, kYear);
    EXPECT_EQ(change.month, c.to);
    EXPECT_EQ(world.attribute->getMonth(), c.to);
    // January's year update moves the year on, not the month update.
    EXPECT_EQ(world.attribute->getYear(), kYear);
    EXPECT_EQ(world.attribute->getSaveDataHeader()->getTurnCount(), turns + 1);
    EXPECT_EQ(world.money(1), 1000 + c.moneyGain);
    EXPECT_EQ(world.money(2), 500);
    EXPECT_EQ(world.castles()->getCastleByID(10)->getFood(), 50 + c.foodGain);
}

INSTANTIATE_TEST_SUITE_P(MonthRules, MonthTable, ::testing::ValuesIn(kMonthCases),
                         [](const auto& row) {
                             return "From" + std::to_string(row.param.from) + "To" +
                                    std::to_string(row.param.to);
                         });

TEST(MonthRules, MoneyNearTheCapStopsAt99999) {
    MonthWorld world;
    world.nations()->getNationByID(1)->setMoney(99995);
    world.attribute->setMonth(4);
    Turn::applyMonthRules(world.attribute.get(), world.pipe.get());
    EXPECT_EQ(world.money(1), 99999);
}

TEST(MonthRules, WorkAndTargetsAreClearedAndPointsAdded) {
    MonthWorld world;
    Human::Human* officer = world.humans()->getHumanByID(1);
    officer->setWork(true);
    officer->setToCastleID(10);
    world.attribute->setMonth(4);
    Turn::applyMonthRules(world.attribute.get(), world.pipe.get());
    EXPECT_FALSE(officer->getWork());
    EXPECT_EQ(officer->getToCastleID(), 0);
    EXPECT_GT(world.nations()->getNationByID(1)->getPoint(), 0);
}

TEST(MonthRules, DrawsOfTheRulesInTheirOrder) {
    // A masterless person at a castle with a road wanders (one draw for
    // whether, one for where) and is asked again at the castle he reached,
    // a sick person may recover (one draw), and in March a working mine may
    // run down (one draw).
    MonthWorld world;
    world.addCastle(11, 0);
    world.addRoad(10, 11);
    world.addCountry(1, 50);
    world.addHuman(3, 0, 10);
    world.addHuman(4, 1, 10)->setState(Human::HumanStatus::UnhealthyA);
    world.attribute->setMonth(2);
    Util::Utility::resetRandom();
    Util::Utility::setRandomLogging(true);
    Util::Utility::scriptRandom({1, 0, 0, 1, 1});
    Turn::applyMonthRules(world.attribute.get(), world.pipe.get());
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{5, 1, 5, 3, 20}));
    EXPECT_EQ(world.humans()->getHumanByID(3)->getCastleID(), 11);
    EXPECT_EQ(world.humans()->getHumanByID(4)->getState(), Human::HumanStatus::Normal);
}

}  // namespace
}  // namespace Zandrel::Vantora
