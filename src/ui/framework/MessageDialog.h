#pragma once

#include <functional>
#include <string>

#include "ui/framework/ObjectBase.h"

namespace eng {
class Button;
class Text;
}  // namespace eng

namespace Zandrel::Vantora {

// The message box: a text with an OK button, or Yes and No, on
// "Layer/Dialog/MessageDialog.lyb". It does not go through the dialog
// queue: the caller adds it straight to the current scene layer, above
// whatever is on screen.
//
// A button runs the callback (when one is set) with the button's state and
// then removes the box, except that OK and Yes keep it while
// `notRemoveTouchAfterButtonOK` is true (read after the callback, so the
// callback may set it to keep its own box). When the box enters its parent
// it moves to a z above every queued dialog, so a dialog that the queue
// attaches later stays beneath it, while a later box still lies above an
// earlier one.
class MessageDialog : public ObjectBase {
public:
    enum Type { TYPE_OK = 0, TYPE_YES_NO = 1 };
    enum State { STATE_OK = 0, STATE_YES = 1, STATE_NO = 2 };
    using TouchCallback = std::function<void(State state)>;

    // The z at which boxes lie on their layer.
    static constexpr int kBoxZOrder = 10000;

    // Null when the layout cannot be loaded or lacks one of its nodes.
    static MessageDialog* create(const std::string& text, Type type);
    using ObjectBase::init;
    virtual bool init(const std::string& text, Type type);

    void setTouchCallback(TouchCallback callback);
    void setNotRemoveTouchAfterButtonOK(bool keep);
    Type getType() const { return type; }

    void onEnter() override;

private:
    void onButton(State state);

    Type type = TYPE_OK;
    TouchCallback touchCallback;
    bool notRemoveTouchAfterButtonOK = false;
};

}  // namespace Zandrel::Vantora
