/*
 * Launches the demo scene under the test driver and works its button, list, pages and slider
 * through simulated touches, checking the texts and positions they leave behind. DemoApp supplies
 * the scene at launch, and the test then reaches its nodes by paths that begin with "~". The steps
 * share one running scene, so a later check builds on the state left by the earlier ones.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "eng/app/App.h"
#include "eng/app/AppHandler.h"
#include "eng/demo/DemoScene.h"
#include "eng/platform/Files.h"
#include "eng/testing/Driver.h"

namespace {

class DemoApp : public eng::AppHandler {
public:
    bool applicationDidFinishLaunching() override {
        eng::DemoScene* scene = eng::DemoScene::create();
        if (!scene) return false;
        eng::App::instance().runScene(scene);
        return true;
    }
};

// Every widget of the demo answers the touch as the player would use it.
TEST(EngineDemo, EveryWidgetAnswersTheTouch) {
    eng::testing::Options options;
    options.assetRoot = VANTORA_SOURCE_ASSETS;
    eng::testing::Driver d(options);
    DemoApp demo;
    ASSERT_TRUE(d.launch(demo));
    d.frames(1);
    ASSERT_TRUE(d.exists("~/Button")) << "the demo layout did not load";

    ASSERT_TRUE(d.tap("~/Button")) << d.lastError();
    ASSERT_TRUE(d.tap("~/Button")) << d.lastError();
    EXPECT_EQ(d.text("~/Counter"), "2 回");

    EXPECT_EQ(d.itemCount("~/List"), 6);
    // Items count from 0 in a path, so #1 is the row that the status text calls 2.
    ASSERT_TRUE(d.tap("~/List/#1")) << d.lastError();
    EXPECT_EQ(d.text("~/Status"), "行 2 を選びました");
    ASSERT_TRUE(d.drag("~/List/Row2", {0, 60}, 6)) << d.lastError();
    EXPECT_GT(d.scrollPercent("~/List").y, 0.f);
    EXPECT_EQ(d.text("~/Status"), "行 2 を選びました");  // a drag is not a tap

    ASSERT_TRUE(d.drag("~/Pages", {-120, 0}, 4)) << d.lastError();
    EXPECT_EQ(d.page("~/Pages"), 1);
    d.seconds(0.3);

    // The slider drives the bar: press at the slider's left quarter.
    ASSERT_TRUE(d.press("~/Slider", {100, 12})) << d.lastError();
    // With x 100 as the left quarter the slider is 400 wide, so 200 further right is 300 of 400,
    // the 75% checked below.
    d.moveBy({200, 0});
    d.release();
    EXPECT_FLOAT_EQ(d.percent("~/Slider"), 75.f);
    EXPECT_FLOAT_EQ(d.percent("~/Bar"), 75.f);
    EXPECT_EQ(d.text("~/Bar/Text"), "75%");

    EXPECT_TRUE(d.screenshot(d.writable("shots/EngineDemo.png"))) << d.lastError();
}

}  // namespace
