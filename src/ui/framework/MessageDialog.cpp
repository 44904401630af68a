/*
 * Builds a message box from its layout, shows the buttons that suit its type and sends their
 * touches to onButton with a state. onButton runs the callback first and decides afterwards
 * whether the box goes, so the callback can still influence that.
 */
#include "ui/framework/MessageDialog.h"

#include <utility>

#include "eng/core/Diagnostics.h"
#include "eng/core/Ref.h"
#include "eng/ui/Button.h"
#include "eng/ui/Text.h"
#include "lib/ResourceConstants.h"
#include "lib/WidgetUtility.h"

namespace Zandrel::Vantora {

MessageDialog* MessageDialog::create(const std::string& text, Type type) {
    return eng::createAutoreleased<MessageDialog>(text, type);
}

bool MessageDialog::init(const std::string& text, Type boxType) {
    if (!ObjectBase::init()) return false;
    type = boxType;
    const std::string& file = Resource::kLayoutMessageDialog;
    eng::Node* root = Util::WidgetUtility::loadUI(file);
    if (!root) return false;
    layout = root;
    addChild(root);

    eng::Node* panel = root->getChildByName("Panel");
    eng::Node* dialog = panel ? panel->getChildByName("Dialog") : nullptr;
    auto* label = dialog ? dynamic_cast<eng::Text*>(dialog->getChildByName("Text")) : nullptr;
    auto* ok = dialog ? dynamic_cast<eng::Button*>(dialog->getChildByName("ButtonOK")) : nullptr;
    auto* yes = dialog ? dynamic_cast<eng::Button*>(dialog->getChildByName("ButtonYes")) : nullptr;
    auto* no = dialog ? dynamic_cast<eng::Button*>(dialog->getChildByName("ButtonNo")) : nullptr;
    // All four nodes are required whatever the type: an OK box also fails without ButtonYes,
    // because the code below uses every button unconditionally.
    if (!label || !ok || !yes || !no) {
        eng::report("%s: Panel/Dialog lacks Text, ButtonOK, ButtonYes or ButtonNo", file.c_str());
        return false;
    }
    label->setString(text);

    ok->setVisible(type == TYPE_OK);
    yes->setVisible(type == TYPE_YES_NO);
    no->setVisible(type == TYPE_YES_NO);

    // Makes one handler per state, so the three buttons share the same code. It reacts to the
    // release only; acting on other touch events too could run onButton more than once for a
    // single press.
    auto onEnded = [this](State state) {
        return [this, state](eng::Ref*, eng::TouchEventType kind) {
            if (kind == eng::TouchEventType::Ended) onButton(state);
        };
    };
    touch(ok, onEnded(STATE_OK), SE_DECIDE);
    touch(yes, onEnded(STATE_YES), SE_DECIDE);
    touch(no, onEnded(STATE_NO), SE_CANCEL);
    return true;
}

void MessageDialog::setTouchCallback(TouchCallback callback) {
    touchCallback = std::move(callback);
}

void MessageDialog::setNotRemoveTouchAfterButtonOK(bool keep) {
    notRemoveTouchAfterButtonOK = keep;
}

void MessageDialog::onEnter() {
    ObjectBase::onEnter();
    // Raised on entering, so the caller need not pass a z when adding the box. A box entering
    // again with the z already right is left alone.
    if (getLocalZOrder() != kBoxZOrder) setLocalZOrder(kBoxZOrder);
}

void MessageDialog::onButton(State state) {
    // The parent's reference may be the last one.
    eng::RefPtr<MessageDialog> keep(this);
    if (touchCallback) {
        // The callback may call setTouchCallback on this box; the copy keeps the running one
        // intact.
        TouchCallback run = touchCallback;
        run(state);
    }
    // A box always closes, callback or not, unless OK or Yes is told to
    // keep it; otherwise a box without a callback would lock the screen.
    const bool keepBox = state != STATE_NO && notRemoveTouchAfterButtonOK;
    // The callback may already have removed the box, hence the parent check. With the flag set,
    // STATE_YES makes `keepBox` true and the box stays, while STATE_NO makes it false and the box
    // goes.
    if (!keepBox && getParent()) removeFromParent();
}

}  // namespace Zandrel::Vantora
