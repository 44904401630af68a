// The field battle's damage, fighting-spirit, castle assault and siege
// formulas, and the war council's price of an officer.

#include <gtest/gtest.h>

#include <array>
#include <cmath>

#include "rules/CastleUtil.h"
#include "rules/HumanUtil.h"
#include "world/Castle.h"
#include "world/Human.h"

namespace Zandrel::Vantora {
namespace {

using Castle::CastleUtil;
using Human::HumanUtil;

// A fighter of 45, so that his current abilities are his full ones.
struct Fighter {
    int power;
    int level;
    int equip;
    int soldiers;
    int spirit = 1000;
    int intellect = 0;
};

void fill(Human::Human& human, const Fighter& f) {
    human.setNowYear(1600);
    human.setBorn(1555);
    human.setState(Human::HumanStatus::Normal);
    human.setPower(static_cast<unsigned char>(f.power));
    human.setIntellect(static_cast<unsigned char>(f.intellect));
    human.setEquipmentLevel(static_cast<unsigned char>(f.level));
    human.setEquipment(static_cast<Human::Equip>(f.equip));
    human.setMilitaryPower(f.soldiers);
    human.setFightingSpirit(f.spirit);
}

struct DamageCase {
    const char* name;
    Fighter attacker;
    Fighter defender;
    bool bonus;
    int normal;
    int assault;
};

// The products are single precision: 90 x 1.3 is 116.99999 in float, so the
// normal damage is 233 (234 would mean double arithmetic).
const DamageCase kDamageCases[] = {
    {"strongerAndLarger", {80, 5, 1, 1000}, {60, 0, 2, 500}, false, 233, 467},
    {"strongerAndLargerWithBonus", {80, 5, 1, 1000}, {60, 0, 2, 500}, true, 262, 538},
    {"strongerButSmaller", {80, 5, 1, 500}, {60, 0, 2, 1000}, false, 233, 467},
    {"weakAgainstStrongHitsTheFloor", {40, 1, 0, 1000}, {90, 3, 3, 1000}, false, 30, 100},
};

class DamageTable : public ::testing::TestWithParam<DamageCase> {};

TEST_P(DamageTable, NormalAndAssaultDamage) {
    const DamageCase& c = GetParam();
    Human::Human attacker;
    Human::Human defender;
    fill(attacker, c.attacker);
    fill(defender, c.defender);
    EXPECT_EQ(HumanUtil::getDamage(&attacker, &defender, c.bonus), c.normal);
    EXPECT_EQ(HumanUtil::getAssultDamage(&attacker, &defender, c.bonus), c.assault);
    // The get functions change nobody.
    EXPECT_EQ(attacker.getMilitaryPower(), c.attacker.soldiers);
    EXPECT_EQ(defender.getMilitaryPower(), c.defender.soldiers);
    EXPECT_EQ(attacker.getFightingSpirit(), c.attacker.spirit);
}

INSTANTIATE_TEST_SUITE_P(BattleFormula, DamageTable, ::testing::ValuesIn(kDamageCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BattleFormula, SideWithoutSoldiersCountsAsOneInTheRatio) {
    Human::Human attacker;
    Human::Human empty;
    Human::Human single;
    fill(attacker, {80, 5, 1, 1000});
    fill(empty, {60, 0, 2, 0});
    fill(single, {60, 0, 2, 1});
    EXPECT_EQ(HumanUtil::getDamage(&attacker, &empty, false),
              HumanUtil::getDamage(&attacker, &single, false));
    EXPECT_EQ(HumanUtil::getAssultDamage(&empty, &attacker, true),
              HumanUtil::getAssultDamage(&single, &attacker, true));

    // Both sides empty: a ratio of 1, the plain strength term.
    Human::Human emptyAttacker;
    fill(emptyAttacker, {80, 5, 1, 0});
    EXPECT_EQ(HumanUtil::getDamage(&emptyAttacker, &empty, false), 116);
    // After a defender has been wiped out, another blow stays finite.
    EXPECT_EQ(HumanUtil::executeDamage(&attacker, &empty, false),
              HumanUtil::getDamage(&attacker, &single, false));
    EXPECT_EQ(empty.getMilitaryPower(), 0);
}

TEST(BattleFormula, EquipmentOutsideTheTableRatesZero) {
    Human::Human attacker;
    Human::Human defender;
    fill(attacker, {80, 5, 6, 1000});
    fill(defender, {60, 0, 2, 500});
    EXPECT_EQ(HumanUtil::getDamage(&attacker, &defender, false), 0);
    EXPECT_EQ(HumanUtil::getStrongRate(static_cast<Human::Equip>(6), static_cast<Human::Equip>(0)),
              0.0f);
    EXPECT_EQ(HumanUtil::getStrongRate(static_cast<Human::Equip>(0), static_cast<Human::Equip>(-1)),
              0.0f);
    EXPECT_EQ(
        HumanUtil::getStrongRate(static_cast<Human::Equip>(255), static_cast<Human::Equip>(255)),
        0.0f);
}

TEST(BattleFormula, StrongRateTable) {
    // Rows: the attacker's equipment kind; columns: the defender's.
    const std::array<std::array<float, 6>, 6> expected = {{
        {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.3f},
        {1.0f, 1.0f, 1.3f, 1.0f, 1.0f, 1.3f},
        {1.1f, 1.0f, 1.0f, 1.5f, 1.0f, 1.0f},
        {1.1f, 1.3f, 1.0f, 1.0f, 1.0f, 1.0f},
        {1.1f, 1.3f, 1.3f, 1.0f, 1.5f, 1.0f},
        {1.0f, 1.0f, 1.0f, 1.0f, 2.0f, 1.0f},
    }};
    for (int a = 0; a < 6; ++a) {
        for (int d = 0; d < 6; ++d) {
            EXPECT_EQ(HumanUtil::getStrongRate(static_cast<Human::Equip>(a),
                                               static_cast<Human::Equip>(d)),
                      expected[static_cast<std::size_t>(a)][static_cast<std::size_t>(d)])
                << "attacker " << a << " defender " << d;
        }
    }
}

struct ExecuteCase {
    const char* name;
    Fighter attacker;
    Fighter defender;
    // Expected results.
    int damage;
    int attackerSoldiers;
    int attackerSpirit;
    int defenderSoldiers;
    int defenderSpirit;
};

// Normal attack: the attacker's spirit falls by 250 without a floor; at 0 or
// below the blow is halved. The defender keeps at least 0 soldiers.
const ExecuteCase kNormalCases[] = {
    {"freshAttacker", {80, 5, 1, 1000, 251}, {60, 0, 2, 500, 40}, 233, 1000, 1, 267, 40},
    {"spentAttackerHalves", {80, 5, 1, 1000, 250}, {60, 0, 2, 500, 40}, 116, 1000, 0, 384, 40},
    {"spiritGoesNegative", {80, 5, 1, 1000, 0}, {60, 0, 2, 500, 40}, 116, 1000, -250, 384, 40},
    {"defenderWipedOut", {80, 5, 1, 1000, 900}, {60, 0, 2, 200, 40}, 584, 1000, 650, 0, 40},
};

class NormalAttackTable : public ::testing::TestWithParam<ExecuteCase> {};

TEST_P(NormalAttackTable, ExecuteDamage) {
    const ExecuteCase& c = GetParam();
    Human::Human attacker;
    Human::Human defender;
    fill(attacker, c.attacker);
    fill(defender, c.defender);
    EXPECT_EQ(HumanUtil::executeDamage(&attacker, &defender, false), c.damage);
    EXPECT_EQ(attacker.getMilitaryPower(), c.attackerSoldiers);
    EXPECT_EQ(attacker.getFightingSpirit(), c.attackerSpirit);
    EXPECT_EQ(defender.getMilitaryPower(), c.defenderSoldiers);
    EXPECT_EQ(defender.getFightingSpirit(), c.defenderSpirit);
}

INSTANTIATE_TEST_SUITE_P(BattleFormula, NormalAttackTable, ::testing::ValuesIn(kNormalCases),
                         [](const auto& row) { return std::string(row.param.name); });

// Assault: spirit falls by 100, at 0 or below the (float) damage is halved;
// the defender loses 25 spirit (floor 0); the attacker loses int(damage x
// 0.32) soldiers, a negative result becomes 10, exactly 0 stays 0.
const ExecuteCase kAssaultCases[] = {
    {"freshAttacker", {80, 5, 1, 1000, 101}, {60, 0, 2, 500, 100}, 467, 851, 1, 33, 75},
    {"spentAttackerHalves", {80, 5, 1, 1000, 100}, {60, 0, 2, 500, 100}, 233, 926, 0, 267, 75},
    {"belowNothingKeepsTen", {80, 5, 1, 100, 500}, {60, 0, 2, 500, 10}, 1169, 10, 400, 0, 0},
    {"exactlyNothingStaysNothing", {80, 5, 1, 87, 500}, {60, 0, 2, 102, 30}, 274, 0, 400, 0, 5},
    // 107 halved is 53.5: the attacker loses int(53.5 x 0.32) = 17, not 16.
    {"halvedDamageKeepsItsHalf", {40, 1, 0, 107, 100}, {90, 3, 3, 100, 30}, 53, 90, 0, 47, 5},
};

class AssaultTable : public ::testing::TestWithParam<ExecuteCase> {};

TEST_P(AssaultTable, ExecuteAssultDamage) {
    const ExecuteCase& c = GetParam();
    Human::Human attacker;
    Human::Human defender;
    fill(attacker, c.attacker);
    fill(defender, c.defender);
    EXPECT_EQ(HumanUtil::executeAssultDamage(&attacker, &defender, false), c.damage);
    EXPECT_EQ(attacker.getMilitaryPower(), c.attackerSoldiers);
    EXPECT_EQ(attacker.getFightingSpirit(), c.attackerSpirit);
    EXPECT_EQ(defender.getMilitaryPower(), c.defenderSoldiers);
    EXPECT_EQ(defender.getFightingSpirit(), c.defenderSpirit);
}

INSTANTIATE_TEST_SUITE_P(BattleFormula, AssaultTable, ::testing::ValuesIn(kAssaultCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(BattleFormula, FightingSpiritCostsAndFloor) {
    EXPECT_EQ(HumanUtil::getUseFightingSpirit(HumanUtil::ATTACK_NORMAL), 250);
    EXPECT_EQ(HumanUtil::getUseFightingSpirit(HumanUtil::ATTACK_ASSAULT), 100);
    EXPECT_EQ(HumanUtil::getUseFightingSpirit(HumanUtil::ATTACK_CASTLE_ASSAULT), 80);
    EXPECT_EQ(HumanUtil::getUseFightingSpirit(HumanUtil::ATTACK_SIEGE), 20);

    Human::Human human;
    human.setFightingSpirit(300);
    EXPECT_EQ(HumanUtil::useFightingSpirit(&human, HumanUtil::ATTACK_NORMAL), 50);
    EXPECT_EQ(human.getFightingSpirit(), 50);
    EXPECT_EQ(HumanUtil::useFightingSpirit(&human, HumanUtil::ATTACK_CASTLE_ASSAULT), 0);
    EXPECT_EQ(human.getFightingSpirit(), 0);
    // A spirit already driven negative by a normal attack comes back to 0.
    human.setFightingSpirit(-250);
    EXPECT_EQ(HumanUtil::useFightingSpirit(&human, HumanUtil::ATTACK_SIEGE), 0);
}

Castle::Castle makeCastle(int durability, int food, int option) {
    Castle::Castle castle;
    castle.setCastleID(1);
    castle.setDurability(durability);
    castle.setFood(food);
    castle.setOption(static_cast<unsigned char>(option));
    return castle;
}

TEST(CastleAssault, NeedsMoreThanFourHundredSoldiers) {
    Human::Human human;
    human.setMilitaryPower(400);
    EXPECT_FALSE(CastleUtil::isPossibleCastleAsult(&human));
    human.setMilitaryPower(401);
    EXPECT_TRUE(CastleUtil::isPossibleCastleAsult(&human));
    EXPECT_FALSE(CastleUtil::isPossibleCastleAsult(nullptr));
}

struct SiegeCase {
    const char* name;
    int intellect;
    int equip;
    int option;
    int assault;
    int siege;
};

// Power 60, intellect 40, 1000 soldiers: assault (100 / 5 + int(1000 / 110))
// = 29, siege 100 / 10 + 1000 / 100 = 20, before equipment and castle option.
const SiegeCase kSiegeCases[] = {
    {"plain", 40, 1, 0, 29, 20},
    {"equipmentZeroAssaultsHarder", 40, 0, 0, 43, 20},
    {"equipmentFiveBoth", 40, 5, 0, 32, 22},
    {"optionTwoGuardsTheWalls", 40, 1, 2, 20, 20},
    {"optionOneGuardsTheStores", 40, 1, 1, 29, 14},
    // The ability term keeps its fraction: (104 / 5 + 9) x 1.5 = 44.7.
    {"abilityTermKeepsItsFraction", 44, 0, 0, 44, 20},
};

class CastleValueTable : public ::testing::TestWithParam<SiegeCase> {};

TEST_P(CastleValueTable, AssaultAndSiegeValues) {
    const SiegeCase& c = GetParam();
    Human::Human human;
    fill(human, {60, 3, c.equip, 1000, 500, c.intellect});
    Castle::Castle castle = makeCastle(500, 500, c.option);
    EXPECT_EQ(CastleUtil::getCastleAssultValue(&human, &castle), c.assault);
    EXPECT_EQ(CastleUtil::getSiegeValue(&human, &castle), c.siege);
}

INSTANTIATE_TEST_SUITE_P(CastleAssault, CastleValueTable, ::testing::ValuesIn(kSiegeCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(CastleAssault, ExecuteLowersWallsAndCostsSoldiers) {
    Human::Human human;
    fill(human, {60, 3, 1, 1000, 500, 40});
    Castle::Castle castle = makeCastle(100, 0, 0);
    EXPECT_EQ(CastleUtil::executeCastleAssultValue(&human, &castle), 29);
    EXPECT_EQ(castle.getDurability(), 71);
    EXPECT_EQ(human.getMilitaryPower(), 957);  // int(1000 - 0.6 x 71)

    // The walls stop at 0, and with nothing left the attacker loses nothing.
    Castle::Castle weak = makeCastle(10, 0, 0);
    fill(human, {60, 3, 1, 1000, 500, 40});
    EXPECT_EQ(CastleUtil::executeCastleAssultValue(&human, &weak), 29);
    EXPECT_EQ(weak.getDurability(), 0);
    EXPECT_EQ(human.getMilitaryPower(), 1000);

    // Strong walls would take more than the attacker has: he keeps 10.
    Castle::Castle strong = makeCastle(1000, 0, 0);
    fill(human, {60, 3, 1, 401, 500, 40});
    EXPECT_EQ(CastleUtil::executeCastleAssultValue(&human, &strong), 23);
    EXPECT_EQ(strong.getDurability(), 977);
    EXPECT_EQ(human.getMilitaryPower(), 10);
}

TEST(Siege, ExecuteTakesFoodAndHalvesWhenSpent) {
    Human::Human human;
    fill(human, {60, 3, 1, 1000, 20, 40});
    Castle::Castle castle = makeCastle(0, 100, 0);
    EXPECT_EQ(CastleUtil::executeSiege(&human, &castle), 20);
    EXPECT_EQ(castle.getFood(), 80);
    // The siege charges no spirit itself; the battle does.
    EXPECT_EQ(human.getFightingSpirit(), 20);

    human.setFightingSpirit(19);
    EXPECT_EQ(CastleUtil::executeSiege(&human, &castle), 10);
    EXPECT_EQ(castle.getFood(), 70);

    // A siege value of 1 by a spent besieger still takes 1 food; the stores
    // never fall below 0.
    Human::Human feeble;
    fill(feeble, {5, 0, 1, 0, 19, 5});
    Castle::Castle lean = makeCastle(0, 1, 0);
    EXPECT_EQ(CastleUtil::getSiegeValue(&feeble, &lean), 1);
    EXPECT_EQ(CastleUtil::executeSiege(&feeble, &lean), 1);
    EXPECT_EQ(lean.getFood(), 0);
    EXPECT_EQ(CastleUtil::executeSiege(&feeble, &lean), 1);
    EXPECT_EQ(lean.getFood(), 0);
}

TEST(Siege, SpentBesiegerTakesAtLeastOneEvenWhereTheFullValueIsNothing) {
    // A quirk of the rule: the unhalved value may be 0, the halved one is 1.
    Human::Human human;
    fill(human, {0, 0, 1, 50, 20, 0});
    Castle::Castle castle = makeCastle(0, 10, 0);
    EXPECT_EQ(CastleUtil::executeSiege(&human, &castle), 0);
    EXPECT_EQ(castle.getFood(), 10);
    human.setFightingSpirit(19);
    EXPECT_EQ(CastleUtil::executeSiege(&human, &castle), 1);
    EXPECT_EQ(castle.getFood(), 9);
}

}  // namespace
}  // namespace Zandrel::Vantora
