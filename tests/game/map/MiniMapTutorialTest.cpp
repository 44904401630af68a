/*
 * Drives the main map scene through taps and timed steps, then compares scroll positions, sound
 * counts and visible nodes with what the mini map and the tutorial should leave behind. The mini
 * map tests let the scroll come to rest, open the panel from its icon and touch it, because a
 * scroll still running would be mistaken for the result of the touch. The tutorial test starts
 * with the pages still unread, taps through them while the player's turn waits below, and then
 * starts a second game to show that the stored flag keeps the tutorial away.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "PlayMonths.h"
#include "eng/app/App.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"
#include "turn/NationTurnCycle.h"
#include "ui/main/MiniMap.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::MainUI::MiniMap;

class Overview : public MapScene {
protected:
    void open() {
        // A failed ASSERT returns from open() alone, so the calling test still runs on after it.
        ASSERT_TRUE(d.tap("~/ControlPanel/IconMinimap")) << d.lastError();
        ASSERT_TRUE(d.shown("~/MiniMap"));
        shot("minimap.png");
    }
    // Lets the scroll run out.
    void settle() { d.seconds(1.0); }
};

TEST_F(Overview, EachAreaScrollsTheMapThereSilentlyAndCloses) {
    settle();
    for (int area = 0; area < MiniMap::kAreaCount; ++area) {
        open();
        // Counted after open(), so that a sound made by opening the panel is not charged to the
        // touch on the area.
        const int sounds = d.effectCount(Vantora::Resource::kSoundDecide);
        ASSERT_TRUE(d.tap("~/MiniMap/Panel/MiniMapBackground/MiniMap/Area" + std::to_string(area)))
            << d.lastError();
        EXPECT_FALSE(d.shown("~/MiniMap"));
        EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundDecide), sounds) << area;
        EXPECT_TRUE(map->getScrollView()->isAutoScrolling()) << area;
        // Still on its way after 0.7 s, there at 0.8 s.
        d.seconds(0.7);
        EXPECT_TRUE(map->getScrollView()->isAutoScrolling()) << area;
        // This makes 0.9 s since the touch, clear of the arrival itself, so the check does not
        // hang on the exact last frame.
        d.seconds(0.2);
        EXPECT_FALSE(map->getScrollView()->isAutoScrolling()) << area;
        const eng::Vec2 aim = map->percentForPoint(MiniMap::getAreaTarget(area));
        const eng::Vec2 at = d.scrollPercent("~/JapanMap/ScrollView");
        EXPECT_NEAR(at.x, aim.x, 0.01f) << area;
        EXPECT_NEAR(at.y, aim.y, 0.01f) << area;
    }
    // Area 3 at zoom 1 aims exactly where the plain share of the range is.
    const eng::Vec2 aim = map->percentForPoint({4600.f, 2700.f});
    // 4600 - 960 = 3640, and 3640 of 4480 is 81.25 percent.
    EXPECT_FLOAT_EQ(aim.x, 100.f * (4600.f - 960.f) / 4480.f);
}

TEST_F(Overview, ThePanelClosesWithTheDecideSoundWithoutScrolling) {
    settle();
    // The second round shows that a closed panel can be opened again and that closing it still
    // adds exactly one sound.
    for (int round = 0; round < 2; ++round) {
        open();
        const eng::Vec2 before = d.scrollPercent("~/JapanMap/ScrollView");
        const int sounds = d.effectCount(Vantora::Resource::kSoundDecide);
        ASSERT_TRUE(d.tapAt({100.f, 100.f})) << d.lastError();
        EXPECT_FALSE(d.shown("~/MiniMap"));
        EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundDecide), sounds + 1);
        EXPECT_FALSE(map->getScrollView()->isAutoScrolling());
        EXPECT_EQ(d.scrollPercent("~/JapanMap/ScrollView"), before);
    }
    // A touch on the picture between areas neither closes nor scrolls.
    open();
    ASSERT_TRUE(d.tap("~/MiniMap/Panel/MiniMapBackground", {20.f, 20.f})) << d.lastError();
    EXPECT_TRUE(d.shown("~/MiniMap"));
}

// A touch handler left over from the first opening would also react to the second touch; the map
// must still end at the aim of area 4.
TEST_F(Overview, AReopenedOverviewActsOncePerTouch) {
    settle();
    open();
    ASSERT_TRUE(d.tapAt({100.f, 100.f})) << d.lastError();
    open();
    ASSERT_TRUE(d.tap("~/MiniMap/Panel/MiniMapBackground/MiniMap/Area4")) << d.lastError();
    EXPECT_TRUE(map->getScrollView()->isAutoScrolling());
    EXPECT_FALSE(d.shown("~/MiniMap"));
    settle();
    const eng::Vec2 aim = map->percentForPoint(MiniMap::getAreaTarget(4));
    EXPECT_NEAR(d.scrollPercent("~/JapanMap/ScrollView").x, aim.x, 0.01f);
}

// The main screen of a first new game, with the tutorial it shows.
class TutorialPages : public MapScene {
protected:
    // Leaves the tutorial standing, so that the test itself can turn its pages.
    bool readsTutorial() const override { return false; }
};

TEST_F(TutorialPages, EveryPageInOrderThenTheFlagAndTheOverlayGoes) {
    std::vector<std::string> pages;
    Lib::LangUtil::getStringArray(&pages, "Tutorial");
    // With an empty array the loop below would check nothing, so the number of pages is fixed
    // first.
    ASSERT_EQ(pages.size(), 10u);
    ASSERT_NE(Vantora::Shot::tutorialOverlay(), nullptr);
    // The player's turn waits under it.
    auto* cycle = dynamic_cast<Vantora::Turn::NationTurnCycle*>(
        scene->getChildByName(Vantora::Resource::kNodeTurnCycle));
    // The cast gives null both for a missing node and for one of another type.
    ASSERT_NE(cycle, nullptr);
    EXPECT_TRUE(cycle->isPlayerTurn());
    for (std::size_t i = 0; i < pages.size(); ++i) {
        EXPECT_EQ(d.text("Tutorial/#0/Panel/Plate/Message/Text"), pages[i]) << i;
        if (i == 0 || i + 1 == pages.size()) shot("tutorial" + std::to_string(i) + ".png");
        // Checked before each tap, the last page's included: the flag may be set only by the touch
        // that ends the tutorial.
        EXPECT_FALSE(d.settings().getBool("EndTutorial", false)) << i;
        // The map under it takes no touch.
        EXPECT_EQ(d.receiverAt({960.f, 540.f}), d.find("Tutorial/#0/Panel"));
        if (i == 0) {
            // A touch that is cancelled turns no page.
            d.pressAt({960.f, 540.f});
            d.cancel();
            d.frames(1);
            EXPECT_EQ(d.text("Tutorial/#0/Panel/Plate/Message/Text"), pages[0]);
        }
        ASSERT_TRUE(d.tapAt({960.f, 540.f})) << d.lastError();
    }
    d.frames(1);
    EXPECT_TRUE(d.settings().getBool("EndTutorial", false));
    EXPECT_FALSE(d.exists("Tutorial"));
    // The count covers the whole run, so no page turn may play the decide sound.
    EXPECT_EQ(d.effectCount(Vantora::Resource::kSoundDecide), 0);
    EXPECT_TRUE(cycle->isPlayerTurn());

    // The next new game begins without it.
    eng::Scene* second = Vantora::createNewGameScene(kPlayer, error);
    ASSERT_NE(second, nullptr) << error;
    eng::App::instance().replaceScene(second, false);
    d.frames(2);
    ASSERT_NE(Vantora::Scene::MainScene::getCurrent(), nullptr);
    EXPECT_NE(Vantora::Scene::MainScene::getCurrent(), scene);
    EXPECT_EQ(Vantora::Shot::tutorialOverlay(), nullptr);
}

}  // namespace
}  // namespace Zandrel::GameTest
