/*
 * Plays an animation and a piece of music once and leads to the title screen on a tap. init starts
 * both; wirePanel, which adds the tap, runs from the timeline's last-frame callback, or directly
 * from init when no animation loads.
 */
#include "ui/scene/EndingScene.h"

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

eng::Scene* EndingScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

EndingScene* EndingScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<EndingScene>(layoutRoot);
}

bool EndingScene::init(eng::Node* layoutRoot) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot) return false;
    eng::Timeline* timeline = Util::WidgetUtility::loadAnimation(kLayout);
    if (timeline) {
        // Set before the timeline starts, so that even a very short animation cannot reach its end
        // without the callback.
        timeline->setLastFrameCallback([this] { wirePanel(); });
        layoutRoot->runAction(timeline);
        timeline->play(0, false);
    } else {
        // Without an animation the player must still be able to leave.
        wirePanel();
    }
    Util::ZDSound::getInstance()->playBackgroundMusic(Resource::kMusicEnding, false);
    return true;
}

void EndingScene::wirePanel() {
    // Should the last frame be reported again, the panel is not wired a second time.
    if (waiting) return;
    waiting = true;
    touch(
        requireLayoutNode<eng::Widget>(getScene(), "Panel", kLayout),
        [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended)
                Util::Utility::changeScene(TitleScene::createScene(), true);
        },
        SE_NONE);
}

}  // namespace Zandrel::Vantora::Scene
