/*
 * Shows one of two messages picked at random and returns to the title on a tap. init does all the
 * work: it chooses the message, wires the tap without waiting for the animation, and then starts
 * the animation and the music.
 */
#include "ui/scene/GameOverScene.h"

#include "eng/core/Ref.h"
#include "eng/layout/Timeline.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "lib/ZDSound.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneFactory.h"
#include "ui/scene/TitleScene.h"

namespace Zandrel::Vantora::Scene {

eng::Scene* GameOverScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

GameOverScene* GameOverScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<GameOverScene>(layoutRoot);
}

bool GameOverScene::init(eng::Node* layoutRoot) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot) return false;
    auto* panel = requireLayoutNode<eng::Widget>(layoutRoot, "Panel", kLayout);
    eng::Node* first = findLayoutNode<eng::Node>(layoutRoot, "Panel/Message/Message1");
    eng::Node* second = findLayoutNode<eng::Node>(layoutRoot, "Panel/Message/Message2");
    // One draw decides both nodes, so they are never shown together: 0 shows Message1, 1 shows
    // Message2.
    const bool firstLine = Util::Utility::random(2) == 0;
    if (first) first->setVisible(firstLine);
    if (second) second->setVisible(!firstLine);
    touch(
        panel,
        [](eng::Ref*, eng::TouchEventType type) {
            if (type != eng::TouchEventType::Ended) return;
            // Stopped before the title scene is built, so that the closing tune does not run on
            // into it.
            Util::ZDSound::getInstance()->stopBackgroundMusic();
            Util::Utility::changeScene(TitleScene::createScene(), true);
        },
        SE_NONE);
    // The animation is optional; the tap is wired above and does not depend on it.
    if (eng::Timeline* timeline = Util::WidgetUtility::loadAnimation(kLayout)) {
        layoutRoot->runAction(timeline);
        timeline->play(0, false);
    }
    Util::ZDSound::getInstance()->playBackgroundMusic(Resource::kMusicGameOver, false);
    return true;
}

}  // namespace Zandrel::Vantora::Scene
