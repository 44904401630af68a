/*
 * Builds a menu screen from its layout: createScene gives the shared scene helper a factory that
 * calls create, and init sets the title, wires the back button and adds the guide dialog.
 */
#include "ui/scene/ShinanshoScene.h"

#include "eng/core/Ref.h"
#include "lib/Utility.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/ShinanshoDialog.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneFactory.h"
#include "ui/scene/MenuScene.h"

namespace Zandrel::Vantora::Scene {

eng::Scene* ShinanshoScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI", "Scene",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

ShinanshoScene* ShinanshoScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<ShinanshoScene>(layoutRoot);
}

bool ShinanshoScene::init(eng::Node* layoutRoot) {
    // A failed base init or a null root ends here, before any node is looked up.
    if (!MenuSceneBase::init(layoutRoot) || !layoutRoot) return false;
    auto* back = requireLayoutNode<eng::Widget>(layoutRoot, "ButtonPanel/ButtonBack", kLayout);
    changeMenuTitle(MENU_SHINANSHO);
    if (back) {
        // Only the end of a touch leaves the screen; the other touch events are ignored.
        Util::WidgetUtility::addTouchUIEvent(back, [](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended)
                Util::Utility::changeScene(MenuScene::createScene(), true);
        });
    }
    // A missing back button or dialog does not fail init: the screen then opens without that part.
    eng::Node* guide = requireLayoutNode<eng::Node>(layoutRoot, "Dialog", kLayout);
    if (ShinanshoDialog* dialog = ShinanshoDialog::create(guide, false)) addChild(dialog);
    return true;
}

}  // namespace Zandrel::Vantora::Scene
