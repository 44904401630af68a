#include "app/AppDelegate.h"

#include "eng/app/App.h"
#include "eng/audio/Audio.h"
#include "eng/demo/DemoScene.h"

namespace Zandrel::Vantora {

bool AppDelegate::applicationDidFinishLaunching() {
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
