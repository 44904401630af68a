/*
 * Builds the top menu on its layout. The scene factory reads the layout and passes its root
 * through create to init, which hangs a plate on each entry node it finds and parks the entry
 * animation. The animation runs only after the screen's transition has finished, so init has to
 * come first.
 */
#include "ui/scene/MenuScene.h"

#include "eng/core/Ref.h"
#include "eng/layout/LayoutLoader.h"
#include "eng/layout/Timeline.h"
#include "ui/framework/QuitConfirmation.h"
#include "ui/framework/SceneFactory.h"
#include "ui/plate/MenuPlate.h"

namespace Zandrel::Vantora::Scene {

namespace {

struct Entry {
    MenuType type;
    const char* node;
};

const Entry kEntries[] = {
    {MENU_NEW, "MenuNew"},         {MENU_LOAD, "MenuLoad"},     {MENU_GUNRYAKU, "MenuGunryaku"},
    {MENU_KOUSEKI, "MenuKouseki"}, {MENU_MANUAL, "MenuManual"},
};

}  // namespace

eng::Scene* MenuScene::createScene() {
    return Scene::createScene(kLayout, "BaseUI2", "",
                              [](eng::Node* root) -> SceneBase* { return create(root); });
}

MenuScene* MenuScene::create(eng::Node* layoutRoot) {
    return eng::createAutoreleased<MenuScene>(layoutRoot);
}

bool MenuScene::init(eng::Node* layoutRoot) {
    if (!SceneBase::init(layoutRoot) || !layoutRoot) return false;
    changeMenuTitle(MENU_TOP);
    eng::Node* menu = layoutRoot->getChildByName("Menu");
    if (menu) {
        for (const Entry& e : kEntries) {
            eng::Node* node = menu->getChildByName(e.node);
            if (!node) continue;
            // A node the layout lacks, or a plate that cannot be made, costs just that entry; the
            // rest of the menu still comes up.
            if (MenuPlate* plate = MenuPlate::create(e.type, node)) addChild(plate);
        }
    }
    timeline = eng::loadTimeline(kLayout);
    if (timeline) {
        layoutRoot->runAction(timeline);
        // Held at frame 0 until onEnterTransitionDidFinish plays it, so the entries do not move
        // during the fade.
        timeline->pauseAt(0);
    }
    addQuitConfirmation(this);
    return true;
}

void MenuScene::onEnterTransitionDidFinish() {
    MenuSceneBase::onEnterTransitionDidFinish();
    if (timeline) timeline->play(0, false);
}

}  // namespace Zandrel::Vantora::Scene
