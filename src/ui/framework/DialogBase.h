#pragma once

#include <functional>

#include "ui/framework/ObjectBase.h"

namespace Zandrel::Vantora {

// The base of every modal dialog that goes through a scene layer's queue
// (lists, pickers, the castle detail, the event window, the year log ...).
//
// Layout: the root holds "Panel", which holds "Dialog" with the contents
// and the buttons "ButtonOK" and "ButtonNO". A subclass loads its layout in
// its `init`, keeps the root as `layout`, and wires OK to `submit()` and NO
// to `close()`. The opener sets the callbacks and passes the dialog to
// `Scene::SceneBase::addDialog`.
class DialogBase : public ObjectBase {
public:
    // Receives the dialog itself, still alive, so that it can read the
    // player's choice.
    using Callback = std::function<void(eng::Node* dialog)>;

    // Runs the submit callback, then closes the current layer's front
    // dialog when that is this dialog (a dialog shown outside the queue, or
    // still waiting in it, closes nothing else).
    virtual void submit();
    // The same with the cancel callback.
    virtual void close();
    virtual void setSubmitCallback(Callback callback);
    virtual void setCancelCallback(Callback callback);

    // "Panel"/"Dialog" under `layout`, where the contents and buttons are;
    // null when the layout lacks it.
    eng::Node* getDialog() const;

protected:
    Callback submitCallback;
    Callback cancelCallback;

private:
    void finish(const Callback& callback);
};

}  // namespace Zandrel::Vantora
