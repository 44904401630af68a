#pragma once

#include "eng/app/App.h"
#include "eng/app/AppHandler.h"
#include "eng/scene/Scene.h"
#include "game/support/SmallWorld.h"
#include "ui/scene/MainScene.h"

namespace Zandrel::GameTest {

// A handler that starts the main scene over the small world, as a new game
// or as a loaded one.
class MainSceneApp : public eng::AppHandler {
public:
    explicit MainSceneApp(SmallWorld& smallWorld, bool loadedGame = false)
        : world(smallWorld), loaded(loadedGame) {}

    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = Vantora::Scene::MainScene::createScene(
            world.pipe.get(), world.attribute.get(), 0, loaded);
        if (!scene) return false;
        eng::App::instance().runScene(scene);
        return true;
    }

private:
    SmallWorld& world;
    bool loaded;
};

}  // namespace Zandrel::GameTest
