// A computer nation's turn on the real main screen that puts a question to
// the player: the month stands still on that nation until the box is
// answered, and the answer is what it says.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "game/support/TestEvent.h"
#include "game/turn/TurnWorld.h"
#include "lib/Utility.h"
#include "turn/NationTurnCycle.h"
#include "ui/scene/MainScene.h"
#include "world/Diplomacy.h"
#include "world/DiplomacyDatabase.h"

namespace Zandrel::Vantora {
namespace {

using GameTest::SmallWorld;

// The parameter: whether the player answers Yes.
class ComTurnWaitTest : public ::testing::TestWithParam<bool> {
protected:
    // The rival (nation 2) likes the player's stronger nation enough to
    // propose an alliance: its castle's roads reach the player's branch
    // castle and the castle without owner, so it has two neighbour entries.
    void SetUp() override {
        world.addRoad(SmallWorld::kRivalCastle, SmallWorld::kFreeCastle);
        world.humans()->getHumanByID(SmallWorld::kPlayerHead)->setMilitaryPower(5000);
        world.humans()->getHumanByID(SmallWorld::kRivalHead)->setMilitaryPower(1000);
        auto* record = new Diplomacy::Diplomacy();
        record->setDiplomacyID(relations()->getCount() + 1);
        record->setNationID(SmallWorld::kRival);
        record->setNationID2(SmallWorld::kPlayer);
        record->setValue(81);
        record->setDiplomacyState(Diplomacy::DiplomacyState::Normal);
        relations()->add(record);
        // A loaded game in list order (the raw draws 0, 1, 2 swap each
        // nation with itself): the player, the rival, the neighbour.
        Util::Utility::scriptRandom({0, 1, 2});
        app = std::make_unique<GameTest::MainSceneApp>(world, true);
        ASSERT_TRUE(d.launch(*app));
        d.frames(1);
        cycle = TurnTest::turnCycleOf(Scene::MainScene::getCurrent());
        ASSERT_NE(cycle, nullptr);
        ASSERT_EQ(turn(), "P1");
    }

    Diplomacy::DiplomacyDatabase* relations() const { return world.pipe->getDiplomacyDatabase(); }
    std::string turn() const { return TurnTest::describeTurn(cycle); }

    SmallWorld world;
    GameTest::GameDriver d;
    std::unique_ptr<GameTest::MainSceneApp> app;
    GameTest::ScopedEventCreator noEvents{[](int) -> Event::Event* { return nullptr; }};
    Turn::NationTurnCycle* cycle = nullptr;  // not owned: the main scene's
};

TEST_P(ComTurnWaitTest, TheRivalsProposalWaitsForTheAnswerAndTheNextNationComesAfterIt) {
    const bool yes = GetParam();
    {
        Nation::Nation* rival = world.nations()->getNationByID(SmallWorld::kRival);
        cycle->endPlayerTurn();
        d.frames(1);
        ASSERT_EQ(turn(), "C2");
        ASSERT_TRUE(d.exists("CommandMessage")) << d.lastError();
        const int money = rival->getMoney();
        const int points = rival->getPoint();
        // The month stands still while the question is open.
        d.frames(5);
        EXPECT_EQ(turn(), "C2");
        EXPECT_FALSE(relations()->isAliance(SmallWorld::kRival, SmallWorld::kPlayer));

        ASSERT_TRUE(d.tap(yes ? "CommandMessage/#0/Panel/Dialog/ButtonYes"
                              : "CommandMessage/#0/Panel/Dialog/ButtonNo"))
            << d.lastError();
        EXPECT_EQ(turn(), "C2");  // the next nation starts on a later frame
        ASSERT_TRUE(d.until([&] { return turn() == "C3"; }, 10));
        EXPECT_FALSE(d.exists("CommandMessage"));
        EXPECT_EQ(relations()->isAliance(SmallWorld::kRival, SmallWorld::kPlayer), yes);
        // The proposal was paid before the question; the answer costs
        // nothing more.
        EXPECT_EQ(rival->getMoney(), money);
        EXPECT_EQ(rival->getPoint(), points);
        if (!yes) {
            EXPECT_EQ(relations()->getRelationValue(SmallWorld::kRival, SmallWorld::kPlayer), 81);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(ComTurnWait, ComTurnWaitTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& answer) {
                             return answer.param ? "Yes" : "No";
                         });

}  // namespace
}  // namespace Zandrel::Vantora
