/*
 * Shows one title graphic and hides its siblings by walking a table that pairs menu types with
 * node names.
 */
#include "ui/framework/MenuSceneBase.h"

#include "eng/scene/Node.h"

namespace Zandrel::Vantora::Scene {

namespace {

struct Title {
    MenuType type;
    const char* node;
};

// The MENU_TOP title is a child of the logo panel that shares the name "Menu" with the panel's
// parent. MENU_NEW, for one, has no entry, so it matches nothing and leaves the titles hidden.
const Title kTitles[] = {
    {MENU_TOP, "Menu"},  {MENU_SCENARIO, "Scenario"}, {MENU_NATION, "Nation"},
    {MENU_LOAD, "Load"}, {MENU_SAVE, "Save"},         {MENU_SHINANSHO, "Shinansho"},
};

}  // namespace

void MenuSceneBase::changeMenuTitle(MenuType type) {
    eng::Node* root = getScene();
    eng::Node* menu = root ? root->getChildByName("Menu") : nullptr;
    eng::Node* logo = menu ? menu->getChildByName("MenuLogoPanel") : nullptr;
    if (!logo) return;
    // Some screens hold only some of the titles (the load screen three).
    for (const Title& t : kTitles) {
        if (eng::Node* n = logo->getChildByName(t.node)) n->setVisible(t.type == type);
    }
}

}  // namespace Zandrel::Vantora::Scene
