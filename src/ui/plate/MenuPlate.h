#pragma once

#include "ui/framework/MenuSceneBase.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {

// One entry of the top menu. It wraps a plate node of the menu layout (which
// stays in the layout) and shows the one of its five panels that its type
// names; each panel's button leads to its own screen.
class MenuPlate : public ObjectBase {
public:
    static MenuPlate* create(MenuType type, eng::Node* node);
    using ObjectBase::init;
    virtual bool init(MenuType type, eng::Node* node);

    // Stores the type and shows its panel ("MenuPanel1" for MENU_NEW to
    // "MenuPanel5" for MENU_MANUAL); any other type hides all five.
    void changeMenuName(MenuType type);
    MenuType getMenuType() const { return menuType; }

private:
    static void openPanel(int panel);

    MenuType menuType = MENU_TOP;
    eng::Node* plateNode = nullptr;  // not owned: a node of the menu layout
};

}  // namespace Zandrel::Vantora
