/*
 * Loads the guide's layout, wraps it in a dialog created as a pop-up and adds that to the layer,
 * stopping at the first step that yields null.
 */
#include "ui/framework/GuideBook.h"

#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"
#include "ui/dialog/ShinanshoDialog.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::Scene {

void openGuideBook(SceneBase* layer) {
    if (!layer) return;
    eng::Node* node = Util::WidgetUtility::loadUI(Resource::kLayoutShinanshoDialog);
    if (!node) return;
    if (ShinanshoDialog* dialog = ShinanshoDialog::create(node, true)) layer->addChild(dialog);
}

}  // namespace Zandrel::Vantora::Scene
