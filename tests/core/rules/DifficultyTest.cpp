// The difficulty factors that scale the player's gains.

#include <gtest/gtest.h>

#include "rules/Difficulty.h"

namespace Zandrel::Vantora {
namespace {

using State = Difficulty::DifficultyState;
using Rules = Difficulty::Difficulty;
using Factor = int (*)(State, float);

struct FactorCase {
    const char* name;
    Factor factor;
    int state;
    float value;
    int expected;
};

// 90 x 0.7 and 45 x 1.4 give 63 in single precision and 62 in double, so
// these rows catch arithmetic in the wrong precision.
const FactorCase kFactorCases[] = {
    {"moneyHardestInFloat", &Rules::getAddMoneyValue, 4, 90.0f, 63},
    {"pointGenerousInFloat", &Rules::getAddPointValue, 1, 45.0f, 63},
    {"moneyGenerous", &Rules::getAddMoneyValue, 1, 10.0f, 16},
    {"moneyHard", &Rules::getAddMoneyValue, 3, 10.0f, 8},
    {"foodHardest", &Rules::getAddFoodValue, 4, 28.0f, 19},
    {"foodGenerous", &Rules::getAddFoodValue, 1, 28.0f, 56},
    {"foodHard", &Rules::getAddFoodValue, 3, 20.0f, 17},
    {"pointHard", &Rules::getAddPointValue, 3, 10.0f, 9},
    {"pointHardest", &Rules::getAddPointValue, 4, 10.0f, 8},
    {"kouekiGenerous", &Rules::getKouekiValue, 1, 10.0f, 15},
    {"kouekiHard", &Rules::getKouekiValue, 3, 10.0f, 8},
    {"kouekiHardest", &Rules::getKouekiValue, 4, 11.0f, 5},
    {"hourokuGenerous", &Rules::getHourokuValue, 1, 7.0f, 14},
    {"hourokuHard", &Rules::getHourokuValue, 3, 10.0f, 8},
    {"hourokuHardest", &Rules::getHourokuValue, 4, 10.0f, 7},
    {"gishinGenerous", &Rules::getGishinValue, 1, 7.0f, 14},
    {"gishinHard", &Rules::getGishinValue, 3, 10.0f, 9},
    {"gishinHardest", &Rules::getGishinValue, 4, 10.0f, 8},
    // Every other state is a factor of 1.0, 0 and 2 (the normal game) included.
    {"moneyStateZero", &Rules::getAddMoneyValue, 0, 90.0f, 90},
    {"moneyStateTwo", &Rules::getAddMoneyValue, 2, 90.0f, 90},
    {"pointStateFive", &Rules::getAddPointValue, 5, 45.0f, 45},
    {"foodStateMinusOne", &Rules::getAddFoodValue, -1, 28.0f, 28},
    {"gishinStateTwo", &Rules::getGishinValue, 2, 33.0f, 33},
    // The product is truncated toward zero.
    {"truncatesTowardZero", &Rules::getKouekiValue, 4, -3.0f, -1},
};

class FactorTable : public ::testing::TestWithParam<FactorCase> {};

TEST_P(FactorTable, ScalesInSinglePrecision) {
    const FactorCase& c = GetParam();
    EXPECT_EQ(c.factor(static_cast<State>(c.state), c.value), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Difficulty, FactorTable, ::testing::ValuesIn(kFactorCases),
                         [](const auto& row) { return std::string(row.param.name); });

}  // namespace
}  // namespace Zandrel::Vantora
