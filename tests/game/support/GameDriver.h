#pragma once

#include <functional>
#include <string>
#include <utility>

#include "eng/app/App.h"
#include "eng/app/AppHandler.h"
#include "eng/platform/Files.h"
#include "eng/scene/Scene.h"
#include "eng/testing/Driver.h"
#include "lib/LangUtil.h"
#include "lib/ResourceConstants.h"

namespace Zandrel::GameTest {

// The fixture layouts of the game tests, under "Scene/" and "Layer/" like
// the packaged ones.
inline std::string fixtureAssets() {
    return std::string(VANTORA_TEST_DATA) + "/game/";
}

// Opens the packaged language file (the world's databases read their name
// arrays from it when they are made).
inline void openPackagedLanguage() {
    Lib::LangUtil::openStringLanguageFile(std::string(VANTORA_SOURCE_ASSETS) + "/" +
                                          Vantora::Resource::kLanguageFile);
}

// A headless driver over the game's packaged assets (the build tree's
// generated files first) and the game tests' fixture layouts, with the
// packaged language file open.
class GameDriver : public eng::testing::Driver {
public:
    explicit GameDriver(eng::testing::Options options = {}) : Driver(std::move(options)) {
        eng::Files::instance().setSearchPaths(
            {VANTORA_BUILD_ASSETS, VANTORA_SOURCE_ASSETS, fixtureAssets()});
        openPackagedLanguage();
    }
};

// A handler that runs the scene a test builds as the first scene.
class SceneApp : public eng::AppHandler {
public:
    explicit SceneApp(std::function<eng::Scene*()> make) : make_(std::move(make)) {}
    bool applicationDidFinishLaunching() override {
        eng::Scene* scene = make_ ? make_() : nullptr;
        if (!scene) return false;
        eng::App::instance().runScene(scene);
        return true;
    }

private:
    std::function<eng::Scene*()> make_;
};

}  // namespace Zandrel::GameTest
