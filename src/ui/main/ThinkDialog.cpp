/*
 * Passes visibility and progress on to a node of the scene's layout. init finds that node, while
 * the bar and its text are looked up again at each setPercent, which gives up quietly where one is
 * absent.
 */
#include "ui/main/ThinkDialog.h"

#include "eng/ui/LoadingBar.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/Utility.h"
#include "ui/framework/NodeLookup.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

ThinkDialog* ThinkDialog::create(Scene::SceneBase* scene) {
    return eng::createAutoreleased<ThinkDialog>(scene);
}

bool ThinkDialog::init(Scene::SceneBase* sceneLayer) {
    if (!ObjectBase::init() || !sceneLayer) return false;
    setName(Resource::kNodeThinkDialog);
    maxCount = 1;
    // Tolerated when missing: the progress is then simply not shown.
    layout = findLayoutNode<eng::Node>(sceneLayer->getScene(), "ThinkDialog");
    return true;
}

void ThinkDialog::setVisible(bool visible) {
    // The wrapped node is not a child of this object, so hiding the object alone would leave the
    // bar on the screen.
    ObjectBase::setVisible(visible);
    if (layout) layout->setVisible(visible);
}

eng::LoadingBar* ThinkDialog::getLoadingBar() const {
    return findLayoutNode<eng::LoadingBar>(layout, "Panel/Background/LoadingBar");
}

void ThinkDialog::setPercent(float percent) {
    eng::LoadingBar* bar = getLoadingBar();
    if (!bar) return;
    bar->setPercent(percent);
    // The cast cuts off the fraction: 39.9 fills the bar to 39.9 but is written as "39 %".
    if (auto* text = findLayoutNode<eng::Text>(bar, "Text"))
        text->setString(Util::Utility::format("%d %%", static_cast<int>(percent)));
}

}  // namespace Zandrel::Vantora
