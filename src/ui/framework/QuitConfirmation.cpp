/*
 * Hangs a back-key listener on a layer that asks before the application ends. The listener builds
 * the box and adds it to the node it is given; the answer arrives later through the box's touch
 * callback.
 */
#include "ui/framework/QuitConfirmation.h"

#include "eng/app/App.h"
#include "lib/LangUtil.h"
#include "lib/Utility.h"
#include "ui/framework/MessageDialog.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora::Scene {

namespace {
// Also the box's node name, so that a second key press finds it.
constexpr const char* kQuestionKey = "MessageEndConfirm";
}  // namespace

void addQuitConfirmation(SceneBase* layer) {
    Util::Utility::addEventPushBackKeyEnd(layer, [](eng::Node* node) {
        if (!node || node->getChildByName(kQuestionKey)) return;
        MessageDialog* box = MessageDialog::create(Lib::LangUtil::getString(kQuestionKey),
                                                   MessageDialog::TYPE_YES_NO);
        if (!box) return;
        // Without the name the check above would find nothing, and each further key press would
        // stack another box.
        box->setName(kQuestionKey);
        box->setTouchCallback([](MessageDialog::State state) {
            if (state == MessageDialog::STATE_YES) eng::App::instance().end();
        });
        node->addChild(box);
    });
}

}  // namespace Zandrel::Vantora::Scene
