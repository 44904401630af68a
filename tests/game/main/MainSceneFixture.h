#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "PlayMonths.h"
#include "game/support/GameDriver.h"
#include "game/support/MainSceneApp.h"
#include "game/support/SmallWorld.h"
#include "ui/scene/MainScene.h"

namespace Zandrel::GameTest {

// The main scene over the small world, entered and running. A test that
// changes the world before the scene is built overrides `prepare`.
class MainSceneTest : public ::testing::Test {
protected:
    void SetUp() override {
        prepare(world);
        ASSERT_TRUE(d.launch(app));
        d.frames(1);
        std::string error;
        ASSERT_TRUE(Vantora::Shot::readTutorial(d, error)) << error;
        scene = Vantora::Scene::MainScene::getCurrent();
        ASSERT_NE(scene, nullptr);
    }
    virtual void prepare(SmallWorld&) {}

    // In this order: the world outlives the driver's scenes.
    SmallWorld world;
    GameDriver d;
    MainSceneApp app{world};
    Vantora::Scene::MainScene* scene = nullptr;
};

}  // namespace Zandrel::GameTest
