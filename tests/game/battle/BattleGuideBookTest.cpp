// The battle screen's guide-book button opens the guide book over the
// running battle, and closing it leaves the battle as it was.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PlayMonths.h"
#include "battle/BattleDialog.h"
#include "battle/Turn.h"
#include "eng/layout/NodePath.h"
#include "game/battle/BattleFixture.h"
#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "lib/ResourceConstants.h"
#include "ui/dialog/ShinanshoDialog.h"
#include "ui/scene/MainScene.h"

namespace Zandrel::Vantora::BattleTest {
namespace {

using GameTest::SmallWorld;

// Looks only at the layer's direct children, so a guide nested deeper would be missed. The
// pointers are borrowed from the node tree, and an empty list means that no guide is open.
std::vector<ShinanshoDialog*> guides(eng::Node* layer) {
    std::vector<ShinanshoDialog*> found;
    for (eng::Node* child : layer->getChildren()) {
        if (auto* g = dynamic_cast<ShinanshoDialog*>(child)) found.push_back(g);
    }
    return found;
}

TEST(BattleGuideBook, TheButtonOpensTheGuideOverTheBattleAndItsCloseButtonRemovesIt) {
    SmallWorld world;
    GameTest::GameDriver d;
    GameTest::MainSceneApp app{world};
    ASSERT_TRUE(d.launch(app));
    d.frames(1);
    std::string error;
    ASSERT_TRUE(Shot::readTutorial(d, error)) << error;
    Scene::MainScene* scene = Scene::MainScene::getCurrent();
    ASSERT_NE(scene, nullptr);
    Battle::BattleDialog* dialog = scene->getBattleDialog();
    ASSERT_NE(dialog, nullptr);
    Human::Human* officer = world.humans()->getHumanByID(SmallWorld::kPlayerOfficer);
    ASSERT_NE(officer, nullptr);
    officer->setMilitaryPower(2000);
    officer->setFightingSpirit(800);
    // startInvasion gives the officer the rival castle as target before it collects the attackers
    // by that target, and takes the defenders from the castle's owner. The battle is a shown one
    // (hidden is false), and its end callback does nothing because the checks below all fall
    // within the running battle.
    startInvasion(dialog, world.pipe.get(), SmallWorld::kPlayer, SmallWorld::kRivalCastle,
                  {officer}, false, [] {});
    d.frames(1);
    ASSERT_TRUE(d.shown("~/BattleDialog"));

    const char* button = "~/BattleDialog/Panel/BattleMenuSub/Button3";
    // Counted before the tap, so only the growth by one matters and sounds played during launch or
    // tutorial don't disturb the check.
    const int decide = d.effectCount(Resource::kSoundDecide);
    ASSERT_TRUE(d.tap(button)) << d.lastError();
    EXPECT_EQ(d.effectCount(Resource::kSoundDecide), decide + 1);
    auto open = guides(scene);
    ASSERT_EQ(open.size(), 1u);
    eng::Node* close = eng::findNodeByPath(open.front()->getLayout(), "Panel/Dialog/ButtonNO");
    ASSERT_NE(close, nullptr);
    EXPECT_TRUE(close->isVisible());
    // The guide lies above the battle, which goes on beneath it.
    EXPECT_EQ(d.receiverAt({960.f, 1060.f}),
              eng::findNodeByPath(open.front()->getLayout(), "Panel"));
    // Several frames pass with the guide open: the battle must still be running and must not have
    // reached an outcome.
    d.frames(5);
    EXPECT_TRUE(dialog->isRunning());
    EXPECT_FALSE(dialog->isOutcomeWritten());

    const int cancel = d.effectCount(Resource::kSoundCancel);
    ASSERT_TRUE(d.tap(close)) << d.lastError();
    EXPECT_EQ(d.effectCount(Resource::kSoundCancel), cancel + 1);
    // The guide is looked for only after another frame. From here on open and close may point to
    // released nodes, so guides() builds the list anew.
    d.frames(1);
    EXPECT_TRUE(guides(scene).empty());
    EXPECT_TRUE(d.shown("~/BattleDialog"));
    EXPECT_TRUE(dialog->isRunning());
    // The button opens it again.
    ASSERT_TRUE(d.tap(button)) << d.lastError();
    EXPECT_EQ(guides(scene).size(), 1u);
}

}  // namespace
}  // namespace Zandrel::Vantora::BattleTest
