#pragma once

#include <cstdlib>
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

// Options with the font pinned that the game's pictures are checked with,
// when the machine has it.
inline eng::testing::Options pinnedFontOptions() {
    constexpr const char* kFont = "/usr/share/fonts/opentype/ipafont-gothic/ipag.ttf";
    eng::testing::Options options;
    if (eng::Files::instance().exists(kFont)) options.fontPath = kFont;
    return options;
}

// Writes the current frame as NAME.png into the folder VANTORA_SHOTS names,
// when it is set; true otherwise.
inline bool writeShotIfAsked(eng::testing::Driver& driver, const std::string& name) {
    const char* folder = std::getenv("VANTORA_SHOTS");
    if (!folder || !*folder) return true;
    return driver.screenshot(std::string(folder) + "/" + name + ".png");
}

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
