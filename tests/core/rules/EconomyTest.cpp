// Castle and mine income, the monthly points, money and food, the yearly
// stipends, the neighbour nations and the nation rank.

#include <gtest/gtest.h>

#include <vector>

#include "core/rules/RulesWorld.h"
#include "rules/CastleUtil.h"
#include "rules/NationUtil.h"

namespace Zandrel::Vantora {
namespace {

using Castle::CastleUtil;
using Nation::NationUtil;
using RulesTest::RulesWorld;
using RulesTest::TestLanguageWorld;

// One row of the castle income table. A bare castle yields 2; in the full castle a town value of
// 100 adds 38 and an approval of 100 adds 45, which makes 85. For the player at difficulty 4 that
// becomes int(85 x 0.7) = 59.
struct IncomeCase {
    const char* name;
    int town;
    int approval;
    bool player;
    int headerDifficulty;
    int income;
};

// Each product single precision and truncated: 100 x 0.45 is 44.9999988,
// which rounds to 45 in float.
const IncomeCase kIncomeCases[] = {
    {"bareCastle", 0, 0, false, 2, 2},
    {"fullCastle", 100, 100, false, 2, 85},
    {"middleCastle", 50, 60, false, 2, 48},
    {"playerAtNormal", 0, 18, true, 2, 10},
    {"playerGenerous", 0, 18, true, 1, 16},
    {"playerHardest", 100, 100, true, 4, 59},
    // The header's difficulty scales the player's castles only.
    {"otherNationGenerous", 0, 18, false, 1, 10},
};

class IncomeTable : public ::testing::TestWithParam<IncomeCase> {};

TEST_P(IncomeTable, CastleIncome) {
    const IncomeCase& c = GetParam();
    TestLanguageWorld world;
    world.addNation(1, 0, "Player");
    world.addNation(2, 0, "Rival");
    // Nation 1 is always the player and the row's flag only picks the castle's owner. The same
    // header difficulty can thus be tried on a castle it must scale and on one it must not.
    world.setPlayer(1, c.headerDifficulty);
    Castle::Castle* castle = world.addCastle(10, c.player ? 1 : 2);
    castle->setTownValue(c.town);
    castle->setApprovalRate(static_cast<unsigned char>(c.approval));
    EXPECT_EQ(CastleUtil::getIncomeCastle(world.attribute.get(), castle), c.income);
}

// The row's name becomes part of the test's name, so it has to be unique in the table and made of
// letters and digits.
INSTANTIATE_TEST_SUITE_P(Economy, IncomeTable, ::testing::ValuesIn(kIncomeCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The header stays at 2, a factor of 1.0, while the chosen difficulty is set to 1. If the economy
// read the chosen one, the income would be int(10 x 1.65) = 16 instead of 10 and the harvest 28 x
// 2 = 56 instead of 28.
TEST(Economy, ChosenDifficultyLeavesTheEconomyAlone) {
    // The economy reads the save header's difficulty; the one chosen for the
    // game scales only the player's commands.
    TestLanguageWorld world;
    world.addNation(1, 0, "Player");
    world.setPlayer(1, 2);
    world.attribute->setDifficulty(1);
    Castle::Castle* castle = world.addCastle(10, 1);
    castle->setApprovalRate(18);
    castle->setFarms(255);
    EXPECT_EQ(CastleUtil::getIncomeCastle(world.attribute.get(), castle), 10);
    NationUtil::addFood(world.attribute.get(), world.castles());
    EXPECT_EQ(castle->getFood(), 28);
}

TEST(Economy, MineIncomeCountsEveryCastleInTheProvince) {
    TestLanguageWorld world;
    world.addNation(1, 0, "Player");
    world.addNation(2, 0, "Rival");
    world.setPlayer(1, 4);
    world.addCountry(1, 50);
    world.addCountry(2, 100);
    // Nation 2: two castles in province 1 (11 each), one in a province that
    // does not exist (skipped), castle income 2 each.
    world.addCastle(20, 2, 1);
    world.addCastle(21, 2, 1);
    world.addCastle(22, 2, 7);
    // The player: int(100 x 0.22) = 22, scaled on its own to int(22 x 0.7).
    world.addCastle(10, 1, 2);
    world.addCastle(11, 1, 2);

    EXPECT_EQ(NationUtil::getIncomeMineTotal(world.attribute.get(), world.pipe.get(), 2), 22);
    // Each of the two castles brings int(22 x 0.7) = 15, so the mines give 30.
    EXPECT_EQ(NationUtil::getIncomeMineTotal(world.attribute.get(), world.pipe.get(), 1), 30);
    EXPECT_EQ(NationUtil::getIncomeCastleTotal(world.attribute.get(), world.castles(),
                                               world.nations(), 2),
              6);
    // The nation's money is the sum of both totals: 6 from three castles and 22 from the mines.
    EXPECT_EQ(NationUtil::getMoney(world.attribute.get(), world.pipe.get(), 2), 28);
    // A nation without castles earns nothing.
    EXPECT_EQ(NationUtil::getMoney(world.attribute.get(), world.pipe.get(), 3), 0);
}

TEST(Economy, PlayerIncomeIsScaledCastleByCastleAndMineByMine) {
    // Two castles of income 10 in a province of mine 46 (int(46 x 0.22) =
    // 10 a castle) at difficulty 1: each term becomes int(10 x 1.65) = 16,
    // so 32 for the castles and 32 for the mines; scaling the sums would
    // give 33 each.
    TestLanguageWorld world;
    world.addNation(1, 0, "Player");
    world.setPlayer(1, 1);
    world.addCountry(1, 46);
    for (int id : {10, 11})
        world.addCastle(id, 1, 1)->setApprovalRate(18);

    EXPECT_EQ(NationUtil::getIncomeCastleTotal(world.attribute.get(), world.castles(),
                                               world.nations(), 1),
              32);
    EXPECT_EQ(NationUtil::getIncomeMineTotal(world.attribute.get(), world.pipe.get(), 1), 32);
    EXPECT_EQ(NationUtil::getMoney(world.attribute.get(), world.pipe.get(), 1), 64);
}

// Covers the order of the monthly payment: incomes are worked out from the mines as they stand,
// and only then may each mine lose a point.
TEST(Economy, AddMoneyPaysFirstThenMinesRunDown) {
    TestLanguageWorld world;
    Nation::Nation* rich = world.addNation(1, 0, "Rich", 0, 99990);
    Nation::Nation* poor = world.addNation(2, 0, "Poor", 0, 100);
    // Neither nation is the player's, so no difficulty factor enters the sums.
    world.setPlayer(3);
    world.addCountry(1, 50);  // 11 a castle while at 50, 10 at 49
    world.addCountry(2, 0);   // no mine: no draw
    world.addCountry(3, 3);
    world.addCastle(10, 1, 1);
    world.addCastle(20, 2, 1);
    world.addCastle(21, 2, 3);

    // Province 1 draws 0 (runs down), province 3 draws 7 (keeps its mine).
    Util::Utility::scriptRandom({0, 7});
    NationUtil::addMoney(world.attribute.get(), world.pipe.get());

    // 99990 + 2 + 11 would be 100003, so the treasury stops at its limit of 99999.
    EXPECT_EQ(rich->getMoney(), 99999);
    // 2 + 11 + 2 + 0: both nations were paid by the mine as it stood.
    EXPECT_EQ(poor->getMoney(), 115);
    // A draw of 0 takes one point off the mine. Had that happened before the second nation was
    // paid, its castle there would have brought int(49 x 0.22) = 10 and the treasury would hold
    // 114.
    EXPECT_EQ(world.countries()->getCountryByID(1)->getMine(), 49);
    EXPECT_EQ(world.countries()->getCountryByID(2)->getMine(), 0);
    EXPECT_EQ(world.countries()->getCountryByID(3)->getMine(), 3);
    // Two draws below 20 for three provinces: the one whose mine is 0 asks for no random number.
    // An extra draw there would shift the scripted values for the provinces after it.
    EXPECT_EQ(RulesWorld::draws(), (std::vector<int>{20, 20}));
}

// One row of the harvest table. The harvest is truncated before the player's factor is applied and
// the result truncated again: 255 farms give 28, which at difficulty 4 becomes int(28 x 0.7) = 19.
// The store is then held to 999, so 995 + int(46 x 0.11) = 1000 ends at 999, and a store already
// at 1200 is brought down even with no harvest.
struct FoodCase {
    const char* name;
    int farms;
    int food;
    int owner;  // 1 is the player's nation
    int headerDifficulty;
    int after;
};

// The harvest is int(farms x 0.11) in double precision: 100 farms give 11
// (a float constant widened to double would give 10).
const FoodCase kFoodCases[] = {
    {"plainHarvest", 255, 0, 2, 2, 28},
    {"doublePrecisionHundred", 100, 0, 2, 2, 11},
    {"doublePrecisionTwoHundred", 200, 0, 2, 2, 22},
    {"unownedCastleHarvestsToo", 255, 10, 0, 2, 38},
    {"playerHardest", 255, 0, 1, 4, 19},
    {"playerGenerous", 255, 0, 1, 1, 56},
    {"capsAt999", 46, 995, 2, 2, 999},
    {"justBelowCap", 28, 995, 2, 2, 998},
    {"overfullStoreCapped", 0, 1200, 2, 2, 999},
};

class FoodTable : public ::testing::TestWithParam<FoodCase> {};

TEST_P(FoodTable, Harvest) {
    const FoodCase& c = GetParam();
    TestLanguageWorld world;
    world.addNation(1, 0, "Player");
    world.addNation(2, 0, "Rival");
    world.setPlayer(1, c.headerDifficulty);
    Castle::Castle* castle = world.addCastle(10, c.owner);
    castle->setFarms(static_cast<unsigned char>(c.farms));
    castle->setFood(c.food);
    NationUtil::addFood(world.attribute.get(), world.castles());
    EXPECT_EQ(castle->getFood(), c.after);
    EXPECT_TRUE(RulesWorld::draws().empty());
}

INSTANTIATE_TEST_SUITE_P(Economy, FoodTable, ::testing::ValuesIn(kFoodCases),
                         [](const auto& row) { return std::string(row.param.name); });

// One row of the monthly points table. A head with government 75 and no servants gives 7 + 1 = 8,
// a fame of 19 gives 1 and one person gives 0, so 9 in all. The person term is an integer
// division: 39 persons add 9, and 40 add 10, which is also the most it can add.
struct PointCase {
    const char* name;
    int government;
    int headAge;
    int fame;
    int servants;  // adults serving the nation besides the head
    int headerDifficulty;
    int pointsBefore;
    int pointsAfter;
};

// gain = (current government / 10 + 1) + max(1, fame / 10) + min(10, persons
// / 4), the head counted among the persons.
const PointCase kPointCases[] = {
    {"lowFameCountsOne", 75, 45, 19, 0, 2, 0, 9},
    {"fameTerm", 75, 45, 25, 0, 2, 0, 10},
    {"thirtyNinePersons", 75, 45, 0, 38, 2, 0, 18},
    {"fortyPersons", 75, 45, 0, 39, 2, 0, 19},
    {"personTermCapped", 75, 45, 0, 60, 2, 0, 19},
    {"youngHeadGovernsByCurrentValue", 80, 20, 0, 0, 2, 0, 6},
    // 11 + 24 + 10 = 45, scaled in float to 63.
    {"playerGenerous", 100, 45, 240, 39, 1, 0, 63},
    {"capsAt999", 75, 45, 0, 0, 2, 995, 999},
};

class PointTable : public ::testing::TestWithParam<PointCase> {};

TEST_P(PointTable, MonthlyPoints) {
    const PointCase& c = GetParam();
    TestLanguageWorld world;
    Nation::Nation* nation = world.addNation(1, 100, "Player", c.fame, 0, c.pointsBefore);
    world.setPlayer(1, c.headerDifficulty);
    world.addHuman(100, 1, 10, c.headAge)->setGovernment(static_cast<unsigned char>(c.government));
    for (int i = 0; i < c.servants; ++i)
        world.addHuman(200 + i, 1, 10);
    // Persons who do not count: a child, an inactive servant, a masterless one.
    world.addHuman(900, 1, 10, 15);
    // The row with 39 persons is the one that notices a wrong count here: a single extra person
    // would make 40 and raise the gain from 18 to 19.
    world.addHuman(901, 1, 10)->setState(Human::HumanStatus::Inactive);
    world.addHuman(902, 0, 10);

    NationUtil::addPoint(world.attribute.get(), world.pipe.get());
    EXPECT_EQ(nation->getPoint(), c.pointsAfter);
}

INSTANTIATE_TEST_SUITE_P(Economy, PointTable, ::testing::ValuesIn(kPointCases),
                         [](const auto& row) { return std::string(row.param.name); });

// The nation whose head ID 555 matches nobody is added before the sound one, so the test also
// shows that a missing head skips that nation only and does not end the round.
TEST(Economy, NationWithoutHeadEarnsNoPointsAndOthersStillDo) {
    TestLanguageWorld world;
    Nation::Nation* headless = world.addNation(1, 555, "Headless", 0, 0, 7);
    Nation::Nation* sound = world.addNation(2, 100, "Sound", 0, 0, 0);
    world.setPlayer(3);
    world.addHuman(100, 2, 10)->setGovernment(30);
    NationUtil::addPoint(world.attribute.get(), world.pipe.get());
    EXPECT_EQ(headless->getPoint(), 7);
    EXPECT_EQ(sound->getPoint(), 5);  // 4 + 1 + 0
}

// Two nations, each with a head who exists, so that servants can be added to either and the
// children of both heads can be told from ordinary servants. The tests set the payer's treasury
// themselves.
class StipendTest : public ::testing::Test {
protected:
    StipendTest() {
        nation = world.addNation(1, 100, "Payer");
        other = world.addNation(2, 300, "Other", 0, 1000);
        world.addHuman(100, 1, 10);
        world.addHuman(300, 2, 20);
    }

    // The default allegiance of 60 leaves room for the loss of 15 that an unpaid servant suffers,
    // which gives the 45 expected below.
    Human::Human* servant(int id, int pay, int allegiance = 60, int nationID = 1) {
        Human::Human* human = world.addHuman(id, nationID, 10);
        human->setOfficialPay(pay);
        human->setAllegiance(static_cast<unsigned char>(allegiance));
        return human;
    }

    TestLanguageWorld world;
    Nation::Nation* nation;
    Nation::Nation* other;
};

// The dear servant is added first, so the order of payment has to come from sorting by stipend. 60
// - 20 leaves 40, too little for 50. Paid in the order of adding, the treasury would have ended at
// 10 with the cheap one unpaid.
TEST_F(StipendTest, CheapestPaidFirstAndTheDearestGoUnpaid) {
    nation->setMoney(60);
    Human::Human* dear = servant(1, 50, 60);
    Human::Human* cheap = servant(2, 20, 60);
    NationUtil::paymentOfficialpay(world.pipe.get());
    EXPECT_EQ(nation->getMoney(), 40);
    EXPECT_EQ(cheap->getAllegiance(), 60);
    EXPECT_EQ(dear->getAllegiance(), 45);
    // Another nation pays its own servants only.
    EXPECT_EQ(other->getMoney(), 1000);
}

// A stipend is paid only while the treasury holds more than its amount, so a payment never empties
// it to exactly 0.
TEST_F(StipendTest, MoneyEqualToTheStipendIsTooLittle) {
    nation->setMoney(30);
    Human::Human* human = servant(1, 30, 60);
    NationUtil::paymentOfficialpay(world.pipe.get());
    EXPECT_EQ(nation->getMoney(), 30);
    EXPECT_EQ(human->getAllegiance(), 45);
}

// The loss of 15 is applied only where it fits: 15 falls to 0 and 14 is left alone, so allegiance
// cannot drop below 0.
TEST_F(StipendTest, AllegianceOfFourteenOrLessStays) {
    nation->setMoney(0);
    Human::Human* fifteen = servant(1, 10, 15);
    Human::Human* fourteen = servant(2, 11, 14);
    NationUtil::paymentOfficialpay(world.pipe.get());
    EXPECT_EQ(fifteen->getAllegiance(), 0);
    EXPECT_EQ(fourteen->getAllegiance(), 14);
}

// Every stipend here is below the 5 in the treasury, so anyone wrongly taken for a paid servant
// would lower the money. The unchanged allegiance shows that they are not treated as unpaid
// either.
TEST_F(StipendTest, HeadsTheirChildrenTypeOneAndInactivePersonsDrawNothing) {
    nation->setMoney(5);
    world.humans()->getHumanByID(100)->setOfficialPay(1);
    servant(1, 2, 60)->setParentID(100);  // own head's child
    servant(2, 3, 60)->setParentID(300);  // another nation's head's child
    servant(3, 4, 60)->setType(static_cast<Human::HumanType>(1));
    servant(4, 1, 60)->setState(Human::HumanStatus::Dead);
    servant(5, 1, 60)->setState(Human::HumanStatus::Retired);
    NationUtil::paymentOfficialpay(world.pipe.get());
    EXPECT_EQ(nation->getMoney(), 5);
    for (int id = 1; id <= 5; ++id)
        EXPECT_EQ(world.humans()->getHumanByID(id)->getAllegiance(), 60) << id;
}

// Paying -10 adds to the treasury: 99995 + 10 would be 100005, so the limit has to be applied
// after payments as well as after income.
TEST_F(StipendTest, NegativeStipendFromAFileCannotLiftTheTreasuryPastItsLimit) {
    nation->setMoney(99995);
    servant(1, -10, 60);
    NationUtil::paymentOfficialpay(world.pipe.get());
    EXPECT_EQ(nation->getMoney(), 99999);
}

// Equal stipends must compare false both ways, since std::sort requires a strict ordering.
TEST(Economy, ComparePaymentIsAscendingByStipend) {
    Human::Human low;
    Human::Human high;
    low.setOfficialPay(3);
    high.setOfficialPay(9);
    EXPECT_TRUE(NationUtil::comparePayment(&low, &high));
    EXPECT_FALSE(NationUtil::comparePayment(&high, &low));
    EXPECT_FALSE(NationUtil::comparePayment(&low, &low));
}

TEST(Economy, NationRankByCastleCount) {
    // Pairs of castle count and expected rank, taken on both sides of each step: rank 2 starts at
    // 7 castles, 3 at 15, 4 at 40 and 5 at 80.
    const std::vector<std::pair<int, int>> cases = {{0, 1},  {6, 1},  {7, 2},  {14, 2}, {15, 3},
                                                    {39, 3}, {40, 4}, {79, 4}, {80, 5}};
    for (const auto& [castles, rank] : cases) {
        TestLanguageWorld world;
        world.addNation(1, 0, "Ranked");
        // A castle of another nation that must not be counted: at 6 castles of its own, nation 1
        // would otherwise reach 7 and rank 2. Its ID lies clear of the IDs 1 to 80 used in the
        // loop.
        world.addCastle(1000, 2);
        for (int i = 0; i < castles; ++i)
            world.addCastle(i + 1, 1);
        EXPECT_EQ(NationUtil::getNationRank(world.pipe.get(), 1), rank) << castles << " castles";
    }
}

TEST(Economy, AreaOfANationIsAppended) {
    TestLanguageWorld world;
    Castle::Castle* a = world.addCastle(10, 1);
    world.addCastle(20, 2);
    Castle::Castle* b = world.addCastle(11, 1);
    Castle::Castle* before = world.addCastle(30, 3);
    std::vector<Castle::Castle*> area{before};
    // The castle already in the list stays in front and the nation's own follow in the order they
    // were added, so a caller who wants only this nation has to pass an empty list.
    CastleUtil::getAreaByNationID(1, &area, world.castles());
    EXPECT_EQ(area, (std::vector<Castle::Castle*>{before, a, b}));
}

TEST(Economy, NeighbourNationsInRoadOrderSkippingRoadsToNowhere) {
    TestLanguageWorld world;
    world.addCastle(10, 1);
    world.addCastle(11, 1);
    world.addCastle(20, 2);
    world.addCastle(30, 3);
    world.addCastle(40, 0);
    world.addRoad(20, 10);  // the second end is ours: nation 2
    world.addRoad(11, 30);  // nation 3
    world.addRoad(10, 11);  // a road between our own castles: ourselves
    world.addRoad(40, 11);  // an unowned castle: 0
    world.addRoad(20, 30);  // none of ours
    world.addRoad(10, 99);  // castle 99 does not exist
    world.addRoad(99, 11);
    world.addRoad(30, 10);  // nation 3 again

    // The 7 must be gone afterwards: unlike the area list above, this list is cleared before it is
    // filled. Each nation then appears once, where a road first reaches it, so the second road to
    // nation 3 adds nothing.
    std::vector<int> out{7};
    NationUtil::createListNeighborhoodNationID(world.pipe.get(), &out, 1);
    EXPECT_EQ(out, (std::vector<int>{2, 3, 1, 0}));
}

// A castle whose province does not exist and a castle ID that does not exist both give 0, the same
// answer as a province with a sea value of 0.
TEST(Economy, SeaValueOfTheCastlesProvince) {
    TestLanguageWorld world;
    world.addCountry(1, 0, 3);
    world.addCastle(10, 1, 1);
    world.addCastle(11, 1, 5);  // no such province
    EXPECT_EQ(CastleUtil::getSeaValue(10, world.pipe.get()), 3);
    EXPECT_EQ(CastleUtil::getSeaValue(11, world.pipe.get()), 0);
    EXPECT_EQ(CastleUtil::getSeaValue(12, world.pipe.get()), 0);
}

// Callers must expect null in two cases: the nation names a head who does not exist, or the nation
// itself does not exist.
TEST(Economy, HeadHuman) {
    TestLanguageWorld world;
    world.addNation(1, 100, "Headed");
    world.addNation(2, 555, "Headless");
    Human::Human* head = world.addHuman(100, 1, 10);
    EXPECT_EQ(NationUtil::getHeadHuman(world.pipe.get(), 1), head);
    EXPECT_EQ(NationUtil::getHeadHuman(world.pipe.get(), 2), nullptr);
    EXPECT_EQ(NationUtil::getHeadHuman(world.pipe.get(), 3), nullptr);
}

// Three castles add 3 x 7 = 21 to 1000, while 99995 + 7 is cut to 99999. A nation without castles
// keeps its money unchanged, and no random number is drawn.
TEST(Economy, CastleMoneyIsSevenAMonthPerCastleUpToTheCap) {
    TestLanguageWorld world;
    world.addNation(1, 0, "Three castles", 0, 1000);
    world.addNation(2, 0, "Near the cap", 0, 99995);
    world.addNation(3, 0, "No castle", 0, 420);
    world.addNation(4, 0, "At the cap", 0, 99999);
    for (int id : {10, 11, 12})
        world.addCastle(id, 1);
    world.addCastle(20, 2);
    world.addCastle(40, 4);
    world.addCastle(30, 0);  // without owner: nobody's money
    NationUtil::addCastleMoney(world.pipe.get());
    EXPECT_EQ(world.nations()->getNationByID(1)->getMoney(), 1021);
    EXPECT_EQ(world.nations()->getNationByID(2)->getMoney(), 99999);
    EXPECT_EQ(world.nations()->getNationByID(3)->getMoney(), 420);
    EXPECT_EQ(world.nations()->getNationByID(4)->getMoney(), 99999);
    EXPECT_TRUE(RulesWorld::draws().empty());
}

}  // namespace
}  // namespace Zandrel::Vantora
