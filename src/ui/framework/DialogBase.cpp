#include "ui/framework/DialogBase.h"

#include <utility>

#include "eng/core/Ref.h"
#include "ui/framework/DialogQueue.h"
#include "ui/framework/SceneBase.h"

namespace Zandrel::Vantora {

void DialogBase::submit() {
    finish(submitCallback);
}

void DialogBase::close() {
    finish(cancelCallback);
}

void DialogBase::finish(const Callback& callback) {
    // The queue's reference may be the last one: stay alive to the end.
    eng::RefPtr<DialogBase> keep(this);
    // A copy, so that a callback replacing its own callback runs to its end.
    if (callback) {
        Callback run = callback;
        run(this);
    }
    Scene::SceneBase* layer = Scene::SceneBase::getCurrentLayer();
    if (!layer) return;
    DialogQueue* queue = layer->getDialogQueue();
    if (queue && queue->front() == this) layer->closeDialog();
}

void DialogBase::setSubmitCallback(Callback callback) {
    submitCallback = std::move(callback);
}

void DialogBase::setCancelCallback(Callback callback) {
    cancelCallback = std::move(callback);
}

eng::Node* DialogBase::getDialog() const {
    if (!layout) return nullptr;
    eng::Node* panel = layout->getChildByName("Panel");
    return panel ? panel->getChildByName("Dialog") : nullptr;
}

}  // namespace Zandrel::Vantora
