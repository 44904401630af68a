/*
 * Holds the steps that the save and load screens share. loadLayout() has to come first, because
 * the title, the back button and the slot list are all looked up under `layout`. addMessage() is
 * static and puts its box on the scene layer, not on the screen, so a box does not depend on the
 * screen still being there.
 */
#include "ui/dialog/SaveDataDialog.h"

#include <utility>

#include "eng/core/Ref.h"
#include "eng/ui/ListView.h"
#include "lib/WidgetUtility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

bool SaveDataDialog::loadLayout(const char* file) {
    layout = Util::WidgetUtility::loadUI(file);
    if (!layout) return false;
    addChild(layout);
    return true;
}

void SaveDataDialog::initMenuTitle(Type type) {
    eng::Node* logo = findLayoutNode<eng::Node>(layout, "Menu/MenuLogoPanel");
    // Without the logo panel the titles stay as the layout has them; a single missing graphic is
    // skipped by the tests below.
    if (!logo) return;
    if (eng::Node* menu = logo->getChildByName("Menu")) menu->setVisible(false);
    if (eng::Node* save = logo->getChildByName("Save")) save->setVisible(type == TYPE_SAVE);
    if (eng::Node* load = logo->getChildByName("Load")) load->setVisible(type == TYPE_LOAD);
}

void SaveDataDialog::initTouchButtonBack() {
    Util::WidgetUtility::addTouchUIEvent(
        findLayoutNode<eng::Widget>(layout, "ButtonPanel/ButtonBack"),
        [this](eng::Ref*, eng::TouchEventType type) {
            if (type == eng::TouchEventType::Ended) removeFromParent();
        });
}

eng::ListView* SaveDataDialog::getListView() const {
    return findLayoutNode<eng::ListView>(layout, "SaveDataList");
}

MessageDialog* SaveDataDialog::addMessage(const std::string& name, const std::string& text,
                                          MessageDialog::Type type, std::function<void()> onYes) {
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    if (!layer) return nullptr;
    MessageDialog* box = MessageDialog::create(text, type);
    if (!box) return nullptr;
    box->setName(name);
    // Without an action no callback is set, which is the case for a plain OK box.
    if (onYes) {
        // The action is moved into the callback, so the box carries it after this function has
        // returned.
        box->setTouchCallback([onYes = std::move(onYes)](MessageDialog::State state) {
            if (state == MessageDialog::STATE_YES) onYes();
        });
    }
    layer->addChild(box);
    return box;
}

}  // namespace Zandrel::Vantora
