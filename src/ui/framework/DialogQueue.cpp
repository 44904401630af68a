#include "ui/framework/DialogQueue.h"

namespace Zandrel::Vantora {

DialogQueue* DialogQueue::create(eng::Node* ownerNode) {
    return eng::createAutoreleased<DialogQueue>(ownerNode);
}

bool DialogQueue::init(eng::Node* owner) {
    if (!ObjectBase::init()) return false;
    ownerNode = owner;
    return true;
}

void DialogQueue::push(eng::Node* dialog) {
    if (!dialog) return;
    const bool showNow = dialogs.empty();
    dialogs.emplace_back(dialog);
    if (showNow && ownerNode) ownerNode->addChild(dialog);
}

void DialogQueue::close() {
    if (dialogs.empty()) return;
    // Kept alive until the next one is attached: its removal may run code
    // that looks at the queue.
    eng::RefPtr<eng::Node> closing = dialogs.front();
    dialogs.pop_front();
    closing->removeFromParent();
    if (!dialogs.empty() && ownerNode) {
        eng::Node* next = dialogs.front().get();
        if (!next->getParent()) ownerNode->addChild(next);
    }
}

void DialogQueue::clean() {
    dialogs.clear();
    ownerNode = nullptr;
}

}  // namespace Zandrel::Vantora
