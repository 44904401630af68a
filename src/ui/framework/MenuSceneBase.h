#pragma once

#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

// The menu screens and the entries of the top menu. Six of them name a
// title graphic of the menu-style screens.
enum MenuType : int {
    MENU_TOP = 1,
    MENU_NEW = 2,
    MENU_LOAD = 3,
    MENU_GUNRYAKU = 4,
    MENU_KOUSEKI = 5,
    MENU_MANUAL = 6,
    MENU_SCENARIO = 7,
    MENU_NATION = 8,
    MENU_SAVE = 9,
    MENU_SHINANSHO = 10,
};

namespace Scene {

// The base of the menu-style screens, which share the title graphic under
// "Menu"/"MenuLogoPanel".
class MenuSceneBase : public SceneBase {
public:
    // Hides the six title nodes ("Menu", "Scenario", "Nation", "Load",
    // "Save", "Shinansho") and shows the one of `type`; a type without a
    // title leaves all hidden. Title nodes the layout lacks are skipped.
    void changeMenuTitle(MenuType type);
};

}  // namespace Scene
}  // namespace Zandrel::Vantora
