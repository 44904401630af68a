#pragma once

#include <string>

#include "app/DeveloperStart.h"
#include "eng/app/App.h"
#include "eng/app/AppHandler.h"
#include "eng/scene/Scene.h"

namespace Zandrel::GameTest {

// A handler that starts a new game of scenario 1 through the developer
// start, as `vantora --new-game` does.
class NewGameApp : public eng::AppHandler {
public:
    explicit NewGameApp(int nationID) : nation(nationID) {}

    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = Vantora::createNewGameScene(nation, error);
        if (!scene) return false;
        eng::App::instance().runScene(scene);
        return true;
    }

    std::string error;

private:
    int nation;
};

}  // namespace Zandrel::GameTest
