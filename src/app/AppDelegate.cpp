#include "app/AppDelegate.h"

#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/core/Diagnostics.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/platform/Files.h"
#include "eng/platform/Settings.h"
#include "eng/scene/Scene.h"
#include "lib/ResourceConstants.h"
#include "lib/ZDSound.h"
#include "ui/scene/MainScene.h"
#include "ui/scene/TitleScene.h"
#include "world/DatabasePipe.h"
#include "world/PlayerAttribute.h"

namespace Zandrel::Vantora {

namespace {

constexpr float kDefaultVolume = 0.5f;

// The stored volumes, applied before anything plays.
void applyStoredVolumes() {
    eng::Settings& settings = eng::Settings::instance();
    Util::ZDSound* sound = Util::ZDSound::getInstance();
    sound->setBGMVolume(settings.getFloat(Resource::kVolumeBGM, kDefaultVolume));
    sound->setEffectsVolume(settings.getFloat(Resource::kVolumeSE, kDefaultVolume));
}

// The castle detail window is the heaviest layout of the game: reading it
// once now spares the first tap on a castle the wait.
void warmUpCastleDetail() {
    if (!eng::Files::instance().exists(Resource::kLayoutCastleDetailDialog)) return;
    // The tree is autoreleased; the parsed file stays in the loader's cache.
    eng::loadUI(Resource::kLayoutCastleDetailDialog);
}

}  // namespace

bool AppDelegate::applicationDidFinishLaunching() {
    if (!openLanguageFile()) return false;
    applyStoredVolumes();
    if (newGame.pipe && newGame.attribute) {
        eng::Scene* scene =
            Scene::MainScene::createScene(newGame.pipe.get(), newGame.attribute.get(), 0, false);
        // The main scene has taken the game state over.
        newGame = NewGame{};
        if (!scene) return false;
        eng::App::instance().runScene(scene);
        return true;
    }
    eng::Scene* title = Scene::TitleScene::createScene();
    if (!title) {
        eng::report("cannot build the title screen from %s", Scene::TitleScene::kLayout);
        return false;
    }
    warmUpCastleDetail();
    eng::App::instance().runScene(title);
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
