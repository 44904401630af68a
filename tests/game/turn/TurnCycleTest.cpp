// The order of the month: which turn starts when, the player's end of turn,
// places nobody holds, nations that come and go, and the fade.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "eng/scene/Scene.h"
#include "game/turn/TurnWorld.h"
#include "lib/Utility.h"
#include "turn/NationTurnCycle.h"

namespace Zandrel::Vantora {
namespace {

using TurnTest::CycleWorld;

struct OrderCase {
    const char* name;
    int nations;
    int player;
    std::vector<int> order;  // nation IDs by place
    bool loaded;             // a loaded game starts with the player
    std::vector<std::string> turns;
};

const OrderCase kOrderCases[] = {
    {"newGamePlayerInTheMiddle", 3, 2, {1, 2, 3}, false, {"C1", "P2", "C3", "M", "C1"}},
    {"newGamePlayerFirst", 3, 2, {2, 1, 3}, false, {"P2", "C1", "C3", "M", "C1"}},
    {"newGamePlayerLast", 3, 2, {3, 1, 2}, false, {"C3", "C1", "P2", "M", "C1"}},
    // The nations before the player's place wait for the next month.
    {"loadedPlayerInTheMiddle", 3, 2, {1, 2, 3}, true, {"P2", "C3", "M", "C1"}},
    {"loadedPlayerLast", 3, 2, {1, 3, 2}, true, {"P2", "M", "C1"}},
    {"loadedPlayerFirst", 3, 1, {1, 2, 3}, true, {"P1", "C2", "C3", "M", "P1"}},
    {"singleNation", 1, 1, {1}, false, {"P1", "M", "P1", "M", "P1"}},
    {"singleNationLoaded", 1, 1, {1}, true, {"P1", "M", "P1"}},
};

class OrderTable : public ::testing::TestWithParam<OrderCase> {};

TEST_P(OrderTable, TurnsOfTheMonth) {
    const OrderCase& c = GetParam();
    CycleWorld world;
    ASSERT_TRUE(world.start(c.nations, c.player));
    world.setOrder(c.order);
    if (c.loaded) {
        world.cycle->seekSelectNation();
    } else {
        world.cycle->next();
    }
    // Enough for two month changes; each month's order is the list order.
    std::vector<long> draws;
    for (int month = 0; month < 2; ++month) {
        draws.insert(draws.end(), {0, 0, 0, 0});
        for (int i = 0; i < c.nations; ++i)
            draws.push_back(i);
    }
    Util::Utility::scriptRandom(draws);
    EXPECT_EQ(world.play(c.turns.size()), c.turns);
}

INSTANTIATE_TEST_SUITE_P(TurnCycle, OrderTable, ::testing::ValuesIn(kOrderCases),
                         [](const auto& row) { return std::string(row.param.name); });

TEST(TurnCycle, TheLastNationFinishesItsTurnBeforeTheMonthUpdate) {
    CycleWorld world;
    ASSERT_TRUE(world.start(3, 1));
    world.setOrder({1, 2, 3});
    world.cycle->next();
    world.cycle->endPlayerTurn();
    EXPECT_EQ(world.current(), "C2");
    world.driver.frames(1);
    EXPECT_EQ(world.current(), "C3");
    // The last nation's turn is current for a whole frame: the month moves
    // on only when it has ended.
    EXPECT_EQ(world.attribute->getMonth(), 5);
    world.scriptNextMonthInListOrder();
    world.driver.frames(1);
    EXPECT_EQ(world.attribute->getMonth(), 6);
    EXPECT_EQ(world.current(), "P1");
}

TEST(TurnCycle, ComputerTurnsAreOneFrameEach) {
    CycleWorld world;
    ASSERT_TRUE(world.start(4, 4));
    world.setOrder({1, 2, 3, 4});
    world.cycle->next();
    std::vector<std::string> perFrame = {world.current()};
    for (int i = 0; i < 3; ++i) {
        world.driver.frames(1);
        perFrame.push_back(world.current());
    }
    EXPECT_EQ(perFrame, (std::vector<std::string>{"C1", "C2", "C3", "P4"}));
}

TEST(TurnCycle, EndPlayerTurnIsIgnoredOutsideThePlayersTurn) {
    CycleWorld world;
    ASSERT_TRUE(world.start(3, 3));
    world.setOrder({1, 2, 3});
    world.cycle->endPlayerTurn();  // before any turn
    EXPECT_EQ(world.current(), "-");
    world.cycle->next();
    EXPECT_FALSE(world.cycle->isPlayerTurn());
    world.cycle->endPlayerTurn();
    EXPECT_EQ(world.current(), "C1");
    world.driver.frames(2);
    EXPECT_EQ(world.current(), "P3");
    EXPECT_TRUE(world.cycle->isPlayerTurn());
    // The player's turn waits.
    world.driver.frames(5);
    EXPECT_EQ(world.current(), "P3");
}

TEST(TurnCycle, APlaceNobodyHoldsPassesAtOnce) {
    // Nation 2 left the order during the month: one press on end turn goes
    // straight to the nation after it.
    CycleWorld world;
    ASSERT_TRUE(world.start(3, 1));
    world.setOrder({1, 2, 3});
    world.nations()->getNationByID(2)->setTurnIndex(-1);
    world.nations()->getNationByID(3)->setTurnIndex(2);
    world.cycle->next();
    world.cycle->endPlayerTurn();
    EXPECT_EQ(world.current(), "C3");
}

TEST(TurnCycle, ANationMadeDuringTheMonthWaitsForTheNextOrder) {
    CycleWorld world;
    ASSERT_TRUE(world.start(3, 2));
    world.setOrder({1, 2, 3});
    world.cycle->next();
    // A new nation holds -1 until the next order; its arrival makes place 3
    // one that nobody holds, which wraps the order to the month update.
    world.addNation(4, 0, "Rebels");
    world.scriptNextMonthInListOrder();
    EXPECT_EQ(world.play(6), (std::vector<std::string>{"C1", "P2", "C3", "M", "C1", "P2"}));
}

TEST(TurnCycle, ANationAtOrAboveTheShrunkCountLosesTheMonth) {
    CycleWorld world;
    ASSERT_TRUE(world.start(3, 1));
    world.setOrder({1, 2, 3});
    world.cycle->next();
    world.nations()->remove(2);
    world.scriptNextMonthInListOrder();
    EXPECT_EQ(world.play(3), (std::vector<std::string>{"P1", "M", "P1"}));
}

TEST(TurnCycle, NoNationStartsNothing) {
    CycleWorld world;
    ASSERT_TRUE(world.start(0, 0));
    world.cycle->next();
    world.cycle->seekSelectNation();
    world.driver.frames(3);
    EXPECT_EQ(world.current(), "-");
    EXPECT_EQ(world.attribute->getMonth(), 5);
}

TEST(TurnCycle, NoTurnStartsWhileTheLayerFadesOut) {
    CycleWorld world;
    ASSERT_TRUE(world.start(3, 3));
    world.setOrder({1, 2, 3});
    world.cycle->next();
    ASSERT_EQ(world.current(), "C1");
    Util::Utility::changeScene(eng::Scene::create(), true);
    // The fade begins in this frame's scene phase, after the updates.
    world.driver.frames(1);
    EXPECT_EQ(world.current(), "C2");
    world.driver.frames(5);
    EXPECT_EQ(world.current(), "C2");
}

}  // namespace
}  // namespace Zandrel::Vantora
