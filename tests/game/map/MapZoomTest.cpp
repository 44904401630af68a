/*
 * Checks the two ways a player changes the map's size, the mouse wheel over the map and the map
 * button in the settings. Both write the choice, 0, 1 or 2, to the settings and apply its zoom at
 * once, so the tests compare the stored number with the map's zoom rate. They differ at the ends,
 * where the wheel stops and the button goes round, and in what they keep in view: the wheel holds
 * the point under the pointer, the button goes to a castle.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "MapSceneFixture.h"
#include "eng/platform/Settings.h"
#include "lib/ResourceConstants.h"
#include "ui/dialog/CastleDetailDialog.h"
#include "ui/dialog/ConfigDialog.h"
#include "ui/framework/DialogQueue.h"
#include "ui/main/Tutorial.h"
#include "world/Human.h"
#include "world/HumanDatabase.h"
#include "world/Nation.h"
#include "world/NationDatabase.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::GameTest {
namespace {

using Vantora::CastleIcon;
using Vantora::JapanMap;
namespace Resource = Vantora::Resource;

class MapWheel : public MapScene {
protected:
    // Lets the entry scroll run out, then centres the Kinai at the choice's
    // zoom with that choice stored.
    void start(int storedChoice) {
        d.seconds(1.0);
        d.settings().setInt(Resource::kConfigMap, storedChoice);
        // The zoom goes first because the scroll range depends on it; centring before it would aim
        // with the old size.
        map->setZoomRate(JapanMap::zoomOfChoice(storedChoice));
        map->toPosition(kKinai, true);
    }
    // True when a touch at the point would go to the scroll view or to a castle icon on it. With
    // no receiver at all the cast gives null and the answer is false.
    bool onTheMap(eng::Vec2 point) {
        eng::Widget* receiver = d.receiverAt(point);
        return receiver == map->getScrollView() || dynamic_cast<CastleIcon*>(receiver);
    }
    // The fallback of -1 is no valid choice, so a setting that was never written can't be taken
    // for one.
    int stored() { return d.settings().getInt(Resource::kConfigMap, -1); }

    const eng::Vec2 kKinai{3000.f, 2100.f};
    // Off the middle, so that keeping the point under the pointer moves the
    // map as well as scaling it.
    const eng::Vec2 kPointer{700.f, 420.f};
};

TEST_F(MapWheel, EachStepIsOneSizeStoredAndTheEndsHold) {
    struct Case {
        int stored;
        int steps;
        int written;
        float zoom;
    };
    // Steps beyond an end stop there: 2 with -5 gives 0. A stored number outside 0 to 2 counts as
    // choice 1, so 7 with one step up gives 2 and -3 with one step down gives 0. A wheel event of
    // zero steps writes nothing, and the 7 stays.
    const Case cases[] = {
        {1, 1, 2, 1.2f}, {1, -1, 0, 0.8f},  {0, 1, 1, 1.0f}, {2, -1, 1, 1.0f},
        {0, 2, 2, 1.2f}, {2, -5, 0, 0.8f},  {2, 1, 2, 1.2f}, {0, -1, 0, 0.8f},
        {7, 1, 2, 1.2f}, {-3, -1, 0, 0.8f}, {7, 0, 7, 1.0f},
    };
    for (const Case& c : cases) {
        start(c.stored);
        ASSERT_TRUE(onTheMap(kPointer)) << d.pathOf(d.receiverAt(kPointer));
        d.wheel(kPointer, c.steps);
        EXPECT_EQ(stored(), c.written) << c.stored << " " << c.steps;
        EXPECT_FLOAT_EQ(map->getZoomRate(), c.zoom) << c.stored << " " << c.steps;
    }
}

TEST_F(MapWheel, TheMapPointUnderThePointerStaysThere) {
    eng::Node* content = map->getScrollView()->getInnerContainer();
    const std::pair<int, int> wheels[] = {{0, 1}, {1, 1}, {1, -1}, {2, -1}};
    for (const auto& [from, steps] : wheels) {
        start(from);
        // Taken in the content's own space, which scaling and scrolling don't change, so turning
        // it back to world space after the wheel shows where that map point has gone.
        const eng::Vec2 under = content->convertToNodeSpace(kPointer);
        d.wheel(kPointer, steps);
        ASSERT_EQ(stored(), from + steps);
        const eng::Vec2 now = content->convertToWorldSpace(under);
        EXPECT_NEAR(now.x, kPointer.x, 1.f) << from << " " << steps;
        EXPECT_NEAR(now.y, kPointer.y, 1.f) << from << " " << steps;
    }
    // Near the map's corner the edge wins: the view stays inside the map.
    start(1);
    map->toPosition({0.f, 0.f}, true);
    // At 1.0 the pointer is 40 map pixels from the left edge, and at 0.8 these take only 32 on the
    // screen. Keeping the point still would pull the edge 8 pixels into view, so the scroll must
    // stay at 0 instead.
    d.wheel({40.f, 1040.f}, -1);
    EXPECT_FLOAT_EQ(map->getZoomRate(), 0.8f);
    EXPECT_EQ(d.scrollPercent("~/JapanMap/ScrollView"), (eng::Vec2{0.f, 0.f}));
}

TEST_F(MapWheel, NothingZoomsUnderADialogTheMiniMapTheTutorialOrTheMenu) {
    struct Case {
        const char* what;
        std::function<void()> cover;
        std::function<void()> uncover;
    };
    const Case cases[] = {
        {"castle details", [this] { scene->openCastleDetail(castleNamed("清洲城")); },
         [this] { scene->getDialogQueue()->close(); }},
        {"mini map", [this] { ASSERT_TRUE(d.tap("~/ControlPanel/IconMinimap")) << d.lastError(); },
         [this] { d.find("~/MiniMap")->setVisible(false); }},
        {"tutorial",
         [this] {
             auto* tutorial = Vantora::Tutorial::Tutorial::create();
             // A failed ASSERT leaves only this lambda, not the test. The check that follows
             // cover() then stops the test, since the map is still uncovered.
             ASSERT_NE(tutorial, nullptr);
             tutorial->setName("TestTutorial");
             scene->addChild(tutorial);
         },
         [this] { scene->getChildByName("TestTutorial")->removeFromParent(); }},
    };
    for (const Case& c : cases) {
        start(1);
        ASSERT_TRUE(onTheMap(kPointer));
        c.cover();
        d.frames(1);
        // Proves that the cover really lies over the pointer; without it a wheel that is ignored
        // for another reason would pass.
        ASSERT_FALSE(onTheMap(kPointer)) << c.what;
        d.wheel(kPointer, 1);
        EXPECT_EQ(stored(), 1) << c.what;
        EXPECT_FLOAT_EQ(map->getZoomRate(), 1.0f) << c.what;
        c.uncover();
        d.frames(1);
    }
    // The command menu and the control panel take touches: no zoom over them.
    start(1);
    ASSERT_TRUE(tapCastle(castleNamed("清洲城")->getCastleID())) << d.lastError();
    for (const char* path : {"~/CommandPlate/Panel/Main/Button1", "~/ControlPanel/TurnEnd"}) {
        d.wheel(d.worldPos(path), 1);
        EXPECT_EQ(stored(), 1) << path;
        EXPECT_FLOAT_EQ(map->getZoomRate(), 1.0f) << path;
    }
}

// The settings' map button on the main screen: the new size at once, and the
// map on the castle of the nation's head.
class SettingsMapButton : public MapWheel {
protected:
    void openSettings() {
        ASSERT_TRUE(d.tap("~/ControlPanel/Config")) << d.lastError();
        d.frames(1);
        ASSERT_NE(scene->getChildByName("ConfigDialog"), nullptr);
    }
    // Null when the nation isn't found, so the tests assert on it before they use the head's
    // castle.
    Vantora::Human::Human* head() {
        auto* pipe = scene->getPipe();
        auto* nation = pipe->getNationDatabase()->getNationByID(kPlayer);
        return nation ? pipe->getHumanDatabase()->getHumanByID(nation->getHeadID()) : nullptr;
    }
    const std::string kMapButton = "ConfigDialog/#0/Panel/Dialog/Config/MapButton";
};

TEST_F(SettingsMapButton, EachPressZoomsAndCentresOnTheHeadsCastle) {
    start(1);
    openSettings();
    ASSERT_NE(head(), nullptr);
    const int home = head()->getCastleID();
    auto* castle = castles()->getCastleByID(home);
    ASSERT_NE(castle, nullptr);
    // From choice 1 the button goes to 2, then round to 0 and back to 1. The dialog is opened once
    // and has to stay open for all three presses.
    const std::pair<int, float> presses[] = {{2, 1.2f}, {0, 0.8f}, {1, 1.0f}};
    for (const auto& [choice, zoom] : presses) {
        // The selection is cleared and the map moved away before each press, so what is found
        // afterwards can only come from that press.
        map->setSelectCastleID(0);
        map->toPosition({6400.f, 3600.f}, true);  // far from the head's castle
        ASSERT_TRUE(d.tap(kMapButton)) << d.lastError();
        EXPECT_EQ(stored(), choice);
        EXPECT_FLOAT_EQ(map->getZoomRate(), zoom) << choice;
        EXPECT_EQ(map->getSelectCastleID(), home) << choice;
        // Worked out after the press, because the percentage for a point depends on the zoom now
        // in force. The aim is the castle's stored position, not the centre of its icon.
        const eng::Vec2 aim = map->percentForPoint(
            {static_cast<float>(castle->getPosx()), static_cast<float>(castle->getPosy())});
        const eng::Vec2 at = d.scrollPercent("~/JapanMap/ScrollView");
        EXPECT_NEAR(at.x, aim.x, 0.01f) << choice;
        EXPECT_NEAR(at.y, aim.y, 0.01f) << choice;
    }
}

TEST_F(SettingsMapButton, WithoutTheHeadsCastleOnlyTheSizeChanges) {
    start(1);
    openSettings();
    ASSERT_NE(head(), nullptr);
    // Changed after the dialog is open, so the button has to look the castle up when it is
    // pressed.
    head()->setCastleID(987654);  // no such castle
    map->setSelectCastleID(0);
    map->toPosition({6400.f, 3600.f}, true);
    const eng::Vec2 before = map->getScrollView()->getInnerContainerPosition();
    ASSERT_TRUE(d.tap(kMapButton)) << d.lastError();
    EXPECT_EQ(stored(), 2);
    EXPECT_FLOAT_EQ(map->getZoomRate(), 1.2f);
    EXPECT_EQ(map->getSelectCastleID(), 0);
    // The zoom has grown to 1.2, yet the content keeps its position: with no castle to go to, the
    // press must not scroll.
    EXPECT_EQ(map->getScrollView()->getInnerContainerPosition(), before);
}

}  // namespace
}  // namespace Zandrel::GameTest
