#pragma once

#include <cstddef>
#include <deque>

#include "eng/core/Ref.h"
#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {

// The dialogs of one scene layer, shown one at a time in the order they
// were asked for. The queue holds a reference to every dialog in it; only
// the front one is attached (under the owner node), the others wait fully
// built but outside the tree. Closing the front attaches the next one in the
// same call, so there is never a gap and never two at once.
class DialogQueue : public ObjectBase {
public:
    static DialogQueue* create(eng::Node* ownerNode);
    using ObjectBase::init;
    virtual bool init(eng::Node* ownerNode);

    // Attaches the dialog at once when the queue is empty, else it waits.
    // A null dialog is ignored.
    void push(eng::Node* dialog);
    // Removes the front dialog (destroyed unless someone else holds it) and
    // attaches the next. Does nothing on an empty queue.
    void close();
    // Drops every dialog still queued and forgets the owner; the layer runs
    // it when it goes.
    void clean();

    // The dialog on screen, or null.
    eng::Node* front() const { return dialogs.empty() ? nullptr : dialogs.front().get(); }
    std::size_t size() const { return dialogs.size(); }
    bool empty() const { return dialogs.empty(); }

private:
    std::deque<eng::RefPtr<eng::Node>> dialogs;
    eng::Node* ownerNode = nullptr;  // not owned: the layer owns the queue
};

}  // namespace Zandrel::Vantora
