/*
 * Plays the opening music and waits for a tap that leads to the top menu. The work is split by
 * time: init starts the music, and the tap handler is attached only when the entering transition
 * has finished.
 */
#include "ui/scene/TitleScene.h"

#include "eng/core/Ref.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/ZDSound.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneFactory.h"
#include "ui/scene/MenuScene.h"

namespace Zandrel::Vantora::Scene {

eng::Scene* TitleScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

TitleScene* TitleScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<TitleScene>(layoutRoot);
}

bool TitleScene::init(eng::Node* layoutRoot) {
    if (!SceneBase::init(layoutRoot)) return false;
    Util::ZDSound::getInstance()->playBackgroundMusic(Resource::kMusicOpening, false);
    return true;
}

void TitleScene::onEnterTransitionDidFinish() {
    SceneBase::onEnterTransitionDidFinish();
    // The path is looked up from the engine scene, not from this layer.
    auto* title = requireLayoutNode<eng::Widget>(getScene(), "Title/Title", kLayout);
    touch(
        title,
        [](eng::Ref*, eng::TouchEventType type) {
            // One tap sends several events; acting on the last alone keeps it from starting more
            // than one scene change.
            if (type != eng::TouchEventType::Ended) return;
            Util::ZDSound* sound = Util::ZDSound::getInstance();
            sound->stopBackgroundMusic();
            // True keeps the lobby music repeating, where init passes false to play the opening
            // once.
            sound->playBackgroundMusic(Resource::kMusicLobby, true);
            Util::Utility::changeScene(MenuScene::createScene(), true);
        },
        SE_NONE);
}

}  // namespace Zandrel::Vantora::Scene
