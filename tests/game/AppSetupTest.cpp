/*
 * Runs the game's engine setup and its application delegate against a temporary folder. Both tests
 * go through setUpEngine, after which the process-wide Files object has other search and writable
 * paths; the fixture saves the old ones before a test and puts them back after it. The second test
 * then initialises the application headless, launches the delegate and steps one frame before it
 * looks at the running scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/AppDelegate.h"
#include "app/AppSetup.h"
#include "eng/app/App.h"
#include "eng/demo/DemoScene.h"
#include "eng/platform/Files.h"
#include "eng/render/TextureCache.h"
#include "eng/scene/Scene.h"
#include "support/TempDir.h"
#include "ui/scene/TitleScene.h"

namespace {

class AppSetupTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_FALSE(folder.path().empty());
        savedPaths = eng::Files::instance().searchPaths();
        savedWritable = eng::Files::instance().writablePath();
    }
    void TearDown() override {
        // The application shuts down before the cache is emptied and the paths go back, so its
        // teardown still sees the paths of the test.
        eng::App::instance().shutdown();
        eng::TextureCache::instance().clear();
        eng::Files::instance().setSearchPaths(savedPaths);
        eng::Files::instance().setWritablePath(savedWritable);
    }
    Zandrel::TestSupport::TempDir folder;
    std::vector<std::string> savedPaths;
    std::string savedWritable;
};

TEST_F(AppSetupTest, FindsPackagedAssetsAndCreatesTheWritableFolder) {
    const std::string writable = folder.file("data/vantora");
    ASSERT_TRUE(Zandrel::Vantora::setUpEngine(writable));
    eng::Files& files = eng::Files::instance();
    // The path reads back with a trailing slash although it was passed in without one.
    EXPECT_EQ(files.writablePath(), writable + "/");
    EXPECT_TRUE(files.dirExists(writable));
    EXPECT_TRUE(files.exists(eng::DemoScene::kImage));
    // The build tree's assets come first.
    ASSERT_EQ(files.searchPaths().size(), 2u);
    EXPECT_EQ(files.searchPaths()[0], std::string(VANTORA_BUILD_ASSETS) + "/");
}

TEST_F(AppSetupTest, HandlerShowsTheTitleHeadless) {
    ASSERT_TRUE(Zandrel::Vantora::setUpEngine(folder.path()));
    eng::App& app = eng::App::instance();
    app.initHeadless();
    Zandrel::Vantora::AppDelegate delegate;
    ASSERT_TRUE(app.launch(delegate));
    app.stepFrame();
    ASSERT_NE(app.runningScene(), nullptr);
    EXPECT_EQ(app.runningScene()->getName(), "Scene");
    // The cast gives null for a missing layer as well as for one of another type, so one check
    // covers both.
    EXPECT_NE(dynamic_cast<Zandrel::Vantora::Scene::TitleScene*>(
                  Zandrel::Vantora::Scene::SceneBase::getCurrentLayer()),
              nullptr);

    // Background stops time and foreground restarts it.
    app.enterBackground();
    EXPECT_FALSE(app.isAnimating());
    app.enterForeground();
    EXPECT_TRUE(app.isAnimating());

    const std::string shot = folder.file("shot.png");
    EXPECT_TRUE(app.screenshot(shot));
    EXPECT_TRUE(eng::Files::instance().exists(shot));
}

}  // namespace
