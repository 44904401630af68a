#include "app/AppDelegate.h"

#include <cstdio>

#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/demo/DemoScene.h"
#include "eng/scene/Scene.h"
#include "ui/scene/MainScene.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora {

bool AppDelegate::applicationDidFinishLaunching() {
    const bool language = openLanguageFile();
    if (newGame.pipe && newGame.attribute) {
        if (!language) return false;
        eng::Scene* scene =
            Scene::MainScene::createScene(newGame.pipe.get(), newGame.attribute.get(), 0, false);
        // The main scene has taken the game state over.
        newGame = NewGame{};
        if (!scene) return false;
        eng::App::instance().runScene(scene);
        return true;
    }
    eng::DemoScene* scene = eng::DemoScene::create();
    if (!scene) return false;
    eng::App::instance().runScene(scene);
    return true;
}

void AppDelegate::applicationDidEnterBackground() {
    eng::App::instance().stopAnimation();
    eng::Audio::instance().pauseMusic();
}

void AppDelegate::applicationWillEnterForeground() {
    eng::App::instance().startAnimation();
    eng::Audio::instance().resumeMusic();
}

}  // namespace Zandrel::Vantora
