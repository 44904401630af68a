/*
 * Turns a node of the menu layout into one menu entry. init connects the buttons of all the
 * panels, and changeMenuName then decides which panel is visible, so the type can change later
 * without new handlers. A finished touch goes to openPanel, which picks the next scene by panel
 * number. Panel numbers start at 1, because 0 means that a type has no panel.
 */
#include "ui/plate/MenuPlate.h"

#include <cstdio>
#include <string>

#include "eng/core/Ref.h"
#include "lib/Utility.h"
#include "ui/scene/AchieveScene.h"
#include "ui/scene/LoadScene.h"
#include "ui/scene/SelectScenarioScene.h"
#include "ui/scene/ShinanshoScene.h"

namespace Zandrel::Vantora {

namespace {

constexpr int kPanelCount = 5;

std::string panelName(int k) {
    return "MenuPanel" + std::to_string(k);
}

// Links the enum to the layout's numbering, which openPanel shares: MENU_KOUSEKI gives 4, so
// "MenuPanel4" is shown and its button opens AchieveScene. A new type needs a case here and in
// openPanel, and a higher kPanelCount if it brings a panel of its own.
int panelOf(MenuType type) {
    switch (type) {
        case MENU_NEW:
            return 1;
        case MENU_LOAD:
            return 2;
        case MENU_GUNRYAKU:
            return 3;
        case MENU_KOUSEKI:
            return 4;
        case MENU_MANUAL:
            return 5;
        default:
            return 0;
    }
}

}  // namespace

MenuPlate* MenuPlate::create(MenuType type, eng::Node* node) {
    return eng::createAutoreleased<MenuPlate>(type, node);
}

bool MenuPlate::init(MenuType type, eng::Node* node) {
    if (!ObjectBase::init() || !node) return false;
    // Must be set before changeMenuName runs, as that uses plateNode without a null check.
    plateNode = node;
    layout = node;
    changeMenuName(type);
    for (int k = 1; k <= kPanelCount; ++k) {
        eng::Node* panel = plateNode->getChildByName(panelName(k));
        auto* button =
            panel ? dynamic_cast<eng::Widget*>(panel->getChildByName("Button")) : nullptr;
        // The handler captures its own copy of the panel number and calls a static function, so it
        // needs nothing from this plate when the touch arrives.
        touch(
            button,
            [k](eng::Ref*, eng::TouchEventType event) {
                if (event == eng::TouchEventType::Ended) openPanel(k);
            },
            SE_DECIDE);
    }
    return true;
}

void MenuPlate::changeMenuName(MenuType type) {
    // Hiding every panel first means that a change of type cannot leave the former panel visible
    // beside the new one.
    for (int k = 1; k <= kPanelCount; ++k) {
        if (eng::Node* panel = plateNode->getChildByName(panelName(k))) panel->setVisible(false);
    }
    menuType = type;
    const int shown = panelOf(type);
    if (shown == 0) return;
    if (eng::Node* panel = plateNode->getChildByName(panelName(shown))) panel->setVisible(true);
}

// Expects a panel number and not a MenuType. The scene is created at the touch, so an entry that
// is not chosen costs nothing.
void MenuPlate::openPanel(int panel) {
    switch (panel) {
        case 1:
            Util::Utility::changeScene(Scene::SelectScenarioScene::createScene(), true);
            return;
        case 2:
            Util::Utility::changeScene(Scene::LoadScene::createScene(), true);
            return;
        case 4:
            Util::Utility::changeScene(Scene::AchieveScene::createScene(), true);
            return;
        case 5:
            Util::Utility::changeScene(Scene::ShinanshoScene::createScene(), true);
            return;
        default:
            // The strategy-mode entry leads nowhere.
            return;
    }
}

}  // namespace Zandrel::Vantora
